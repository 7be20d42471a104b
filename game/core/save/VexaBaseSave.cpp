#include "game/core/save/VexaBaseSave.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

MinionSave& VexaBaseSave::GetMinionSave(AgentType type) {
    if (IsFriendly(type)) {
        auto [it, added] = _minionSaves.try_emplace(type);
        if (added) GameProgressMark::Set();
        return it->second;
    }
    static MinionSave unstored;
    // Reset only when a caller changed it, so that reading an unstored type marks nothing.
    if (unstored.Level() != 0) unstored = MinionSave(0);
    return unstored;
}

void VexaBaseSave::UnlockMinion(AgentType type) {
    if (!IsFriendly(type)) return;
    _minionSaves[type].SetLevel(1);
    GameProgressMark::Set();
    OnMinionsUpdated().Raise();
}

void VexaBaseSave::LockMinion(AgentType type) {
    if (!IsFriendly(type)) return;
    _minionSaves[type].SetLevel(0);
    GameProgressMark::Set();
    OnMinionsUpdated().Raise();
}

bool VexaBaseSave::IsMinionUnlocked(AgentType type) const {
    if (!IsFriendly(type)) return false;
    auto it = _minionSaves.find(type);
    return it != _minionSaves.end() && it->second.Level() > 0;
}

bool VexaBaseSave::HasAnyMinion() const {
    for (const auto& [type, save] : _minionSaves)
        if (save.Level() > 0) return true;
    return false;
}

std::vector<AgentType> VexaBaseSave::UnlockedMinions() const {
    std::vector<AgentType> unlocked;
    for (const auto& [type, save] : _minionSaves)
        if (save.Level() > 0) unlocked.push_back(type.value);
    return unlocked;
}

void VexaBaseSave::Reflect(engine::TypeBuilder<VexaBaseSave>& t) {
    t.Base<SceneSave>();
    t.Field("_nestLevel", &VexaBaseSave::_nestLevel).Field("_minionSaves", &VexaBaseSave::_minionSaves);
    // Public read-only properties: written (a false "HasAnyMinion" is a type default, so it is left out), never read.
    t.Property("HasAnyMinion", &VexaBaseSave::HasAnyMinion);
    t.Property("UnlockedMinions", &VexaBaseSave::UnlockedMinions);
}

namespace {
const engine::TypeRegistrar<VexaBaseSave> registrar("VexaBaseSave");
}

}  // namespace vexa
