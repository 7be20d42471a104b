/*
 * Keeps the agent handed to Init and maps the module kinds to names, once for code and once for
 * the reflection registry.
 */
#include "game/actors/agents/Module.h"

#include "engine/reflect/Reflect.h"
#include "game/actors/agents/AIAgent.h"

namespace vexa {

void Module::Init(AIAgent& aiAgent) {
    _agent = engine::Ref<AIAgent>(&aiAgent);
}

const char* Module::TypeName(Type type) {
    switch (type) {
        case Type::Attack:
            return "Attack";
        case Type::FindWhereToGo:
            return "FindWhereToGo";
    }
    // Reached only by a value outside the enum, such as an int of 2 cast to it.
    return "?";
}

void Module::Reflect(engine::TypeBuilder<Module>&) {}

namespace {
const engine::EnumRegistrar<Module::Type> typeRegistrar("ModuleType", {{"Attack", Module::Type::Attack},
                                                                       {"FindWhereToGo", Module::Type::FindWhereToGo}});
const engine::TypeRegistrar<Module> registrar("Module");
}  // namespace

}  // namespace vexa
