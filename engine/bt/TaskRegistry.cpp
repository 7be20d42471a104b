/*
 * Stores task kinds in one map by name: registrar objects add to it and the tree builder looks
 * kinds up. Pointers handed out stay valid, since map entries do not move and nothing here removes
 * one.
 */
#include "engine/bt/TaskRegistry.h"

#include <map>

#include "engine/core/Log.h"

namespace engine::bt {
namespace {

// Built on first use, because registrars in other files may run before this file's own statics.
std::map<std::string, TaskKind>& Kinds() {
    static std::map<std::string, TaskKind> kinds;
    return kinds;
}

}  // namespace

const TaskInput* TaskKind::FindInput(const std::string& input) const {
    for (const auto& i : inputs) {
        if (i.name == input) return &i;
    }
    return nullptr;
}

const TaskField* TaskKind::FindField(const std::string& field) const {
    for (const auto& f : fields) {
        if (f.name == field) return &f;
    }
    return nullptr;
}

void TaskRegistry::Add(TaskKind kind) {
    auto& kinds = Kinds();
    if (kinds.contains(kind.name)) {
        Log::Error("The behaviour-tree task kind \"" + kind.name + "\" is registered twice; the first one stays");
        return;
    }
    std::string name = kind.name;
    kinds.emplace(std::move(name), std::move(kind));
}

const TaskKind* TaskRegistry::Find(const std::string& name) {
    auto& kinds = Kinds();
    auto it = kinds.find(name);
    return it == kinds.end() ? nullptr : &it->second;
}

// The names come out sorted, as the map keeps them.
std::vector<std::string> TaskRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, kind] : Kinds())
        names.push_back(name);
    return names;
}

}  // namespace engine::bt
