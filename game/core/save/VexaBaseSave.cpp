/*
 * Keeps the base's minion levels and its egg queue, and marks the game progress when a method here
 * changes them. Minions sit in a map by type where level 0 means locked, so locking keeps the
 * entry. The order of the egg vector is the queue: new eggs go to the back and the first unplanted
 * one is next.
 */
#include "game/core/save/VexaBaseSave.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"

namespace vexa {

MinionSave& VexaBaseSave::GetMinionSave(AgentType type) {
    if (IsFriendly(type)) {
        auto [it, added] = _minionSaves.try_emplace(type);
        // Only a new entry changes the record; handing out an existing one marks nothing.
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
    // Raised last, so that listeners already read the new level.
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

bool VexaBaseSave::QueueEgg(AgentType type) {
    if (!IsFriendly(type) || FindEgg(type) != nullptr) return false;
    _eggs.emplace_back(type);
    GameProgressMark::Set();
    return true;
}

EggSave* VexaBaseSave::FindEgg(AgentType type) {
    auto it = std::ranges::find(_eggs, type, &EggSave::Type);
    // Points into the vector, so it holds only until an egg is added or removed.
    return it != _eggs.end() ? &*it : nullptr;
}

const EggSave* VexaBaseSave::NextWaitingEgg() const {
    auto it = std::ranges::find_if(_eggs, [](const EggSave& egg) { return !egg.IsPlanted(); });
    return it != _eggs.end() ? &*it : nullptr;
}

bool VexaBaseSave::RemoveEgg(AgentType type) {
    // Erasing keeps the order of the remaining eggs, and so the order of the queue.
    const auto removed = std::erase_if(_eggs, [type](const EggSave& egg) { return egg.Type() == type; });
    if (removed > 0) GameProgressMark::Set();
    return removed > 0;
}

void VexaBaseSave::RequeueEgg(AgentType type) {
    // The removal must come first, because QueueEgg refuses a type that is still queued. With 101,
    // 102, 103 queued, requeuing 101 leaves 102, 103, 101. A type without an egg gains none.
    if (!RemoveEgg(type)) return;
    QueueEgg(type);
}

void VexaBaseSave::Reflect(engine::TypeBuilder<VexaBaseSave>& t) {
    t.Base<SceneSave>();
    t.Field("_nestLevel", &VexaBaseSave::_nestLevel).Field("_minionSaves", &VexaBaseSave::_minionSaves);
    t.Field("_eggs", &VexaBaseSave::_eggs);
    // Public read-only properties: written (a false "HasAnyMinion" is a type default, so it is left out), never read.
    t.Property("HasAnyMinion", &VexaBaseSave::HasAnyMinion);
    t.Property("UnlockedMinions", &VexaBaseSave::UnlockedMinions);
}

namespace {
const engine::TypeRegistrar<VexaBaseSave> registrar("VexaBaseSave");
}

}  // namespace vexa
