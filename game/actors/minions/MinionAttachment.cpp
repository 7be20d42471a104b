/*
 * Picks which one of several object sets a minion shows at its level. All sets go off first, then
 * an exact level match is sought, then the nearest lower one, and the winner is switched on.
 */
#include "game/actors/minions/MinionAttachment.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"

namespace vexa {

void MinionAttachment::UpdateMinionAttachments(const std::vector<MinionAttachment>& sets, int currentLevel) {
    if (sets.empty()) return;
    // Set levels count from 0 and minion levels from 1: minion level 1 looks for set level 0.
    const int k = currentLevel - 1;
    // Must come before enabling, so an object shared by the old and new sets ends up on.
    DisableAllAttachments(sets);
    const MinionAttachment* chosen = nullptr;
    for (const MinionAttachment& set : sets) {
        if (set.level == k) {
            chosen = &set;
            break;
        }
    }
    if (chosen == nullptr) chosen = GetHighestSetAttachment(sets, k);
    // When every set lies above the level nothing is chosen, and all objects stay off.
    if (chosen != nullptr) EnableAttachments(chosen->gameObjects);
}

void MinionAttachment::DisableAllAttachments(const std::vector<MinionAttachment>& sets) {
    for (const MinionAttachment& set : sets) {
        for (const auto& object : set.gameObjects) {
            if (engine::SceneObject* o = object.Get()) o->SetActive(false);
        }
    }
}

void MinionAttachment::EnableAttachments(const std::vector<engine::Ref<engine::SceneObject>>& objects) {
    for (const auto& object : objects) {
        if (engine::SceneObject* o = object.Get()) o->SetActive(true);
    }
}

const MinionAttachment* MinionAttachment::GetHighestSetAttachment(const std::vector<MinionAttachment>& sets,
                                                                  int levelIndex) {
    const MinionAttachment* best = nullptr;
    for (const MinionAttachment& set : sets) {
        if (set.level > levelIndex) continue;
        // With sets 0, 2 and 5 and index 3, 5 is skipped and 2 replaces 0.
        if (best == nullptr || set.level > best->level) best = &set;
    }
    return best;
}

void MinionAttachment::Reflect(engine::TypeBuilder<MinionAttachment>& t) {
    t.Field("level", &MinionAttachment::level).Field("gameObjects", &MinionAttachment::gameObjects);
}

namespace {
const engine::TypeRegistrar<MinionAttachment> registrar("MinionAttachment");
}

}  // namespace vexa
