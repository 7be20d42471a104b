// `MinionAttachment`: one authored set of objects (armour, gear) that a minion shows from a level on; a minion shows
// exactly one set: the one of its level, or the best one below it.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class SceneObject;
}

namespace vexa {

struct MinionAttachment {
    // Compared with the minion level - 1.
    int level = 0;
    std::vector<engine::Ref<engine::SceneObject>> gameObjects;

    // Switches every set off, then the set for `currentLevel` on; an empty list leaves the objects as they are.
    static void UpdateMinionAttachments(const std::vector<MinionAttachment>& sets, int currentLevel);
    static void DisableAllAttachments(const std::vector<MinionAttachment>& sets);
    static void EnableAttachments(const std::vector<engine::Ref<engine::SceneObject>>& objects);
    // The set of the highest level not above `levelIndex`, the earlier among equals; null when none is.
    static const MinionAttachment* GetHighestSetAttachment(const std::vector<MinionAttachment>& sets, int levelIndex);

    static void Reflect(engine::TypeBuilder<MinionAttachment>& t);
};

}  // namespace vexa
