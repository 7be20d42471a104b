/*
 * Keeps one process-wide map from name to shared variable, which tree building binds to and code
 * writes to. Bind and Set both fill a missing entry, while Find only looks. Ownership is shared,
 * so a bound task keeps its variable alive on its own.
 */
#include "engine/bt/GlobalVariables.h"

#include <map>

#include "engine/bt/VariableTypes.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace engine::bt {
namespace {

// Built on first use, so it is ready even for calls made during static initialisation.
std::map<std::string, std::shared_ptr<Variable>>& Globals() {
    static std::map<std::string, std::shared_ptr<Variable>> globals;
    return globals;
}

const ProcessReset reset{[] { GlobalVariables::ResetForTests(); }};

}  // namespace

Variable* GlobalVariables::Find(const std::string& name) {
    auto& globals = Globals();
    auto it = globals.find(name);
    return it == globals.end() ? nullptr : it->second.get();
}

std::shared_ptr<Variable> GlobalVariables::Bind(const std::string& name, const VariableType& type,
                                                std::string* refusal) {
    auto& slot = Globals()[name];
    if (!slot) slot = std::make_shared<Variable>(name, type);
    if (VariableTypes::Compatible(type, slot->type())) return slot;
    if (refusal != nullptr)
        *refusal = "the global variable " + name + " is a " + slot->type().name + ", not a " + type.name;
    return nullptr;
}

bool GlobalVariables::Set(const std::string& name, const VariableValue& value) {
    auto& slot = Globals()[name];
    if (!slot) slot = std::make_shared<Variable>(name, VariableTypes::Get(KindOf(value)));
    if (slot->Set(value)) return true;
    Log::ErrorOnce("bt.global." + name,
                   "The global behaviour-tree variable " + name + " was not written: " + slot->Refusal(value));
    return false;
}

// Trees bound before the reset keep their old variables, which later writes by name no longer
// reach.
void GlobalVariables::ResetForTests() {
    Globals().clear();
}

}  // namespace engine::bt
