// `PlayerSkinParts`: what the playable creature and its interface preview share when they put on a skin: which skin
// the saves choose, and the effect and neck-attachment instances that replace the previous skin's.
#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Template;
class Transform;
}  // namespace engine

namespace vexa {

class SkinData;

class PlayerSkinParts {
public:
    // The selected skin, the same at every evolution, or the default skin of the evolution index (clamped into the
    // default list). Null without the skin record or the database, or when no skin of the selected type exists.
    static const SkinData* ChooseSkin(int evolutionIndex);
    // Destroys the current instance; the template, when there is one, is instantiated under the container and
    // becomes the current one.
    static engine::SceneObject* ReplacePart(engine::Ref<engine::SceneObject>& current, engine::Template* part,
                                            engine::Transform* container);
    static void ReplaceAttachments(std::vector<engine::Ref<engine::SceneObject>>& current,
                                   const std::vector<engine::Ref<engine::Template>>& parts,
                                   engine::Transform* container);
};

}  // namespace vexa
