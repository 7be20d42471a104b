// `VirtualPlayerSkinSwitcher`: dresses a preview copy of the player shown inside the interface: the skin's scale,
// mesh, effects and neck attachments, its parts drawn on the interface layer with their particles on unscaled
// time. Enabled with `_setFromSaves` it wears what the playable creature wears now.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/core/types/SkinType.h"

namespace engine {
class Template;
}

namespace vexa {

class SkinData;

class VirtualPlayerSkinSwitcher : public engine::Component {
public:
    // The screens call this with the skin to preview.
    void SetSkin(const SkinData& data);
    // The selected skin, or the default look of the evolution index when none is selected.
    void Swap(int evolutionIndex);

    void OnEnable() override;

    // What the preview wears: its name, type and mesh (empty before the first skin).
    const std::string& skinName() const { return _skinName; }
    SkinType skinType() const { return _skinType; }
    const std::string& mesh() const { return _mesh; }
    int setCount() const { return _setCount; }

    static void Reflect(engine::TypeBuilder<VirtualPlayerSkinSwitcher>& t);

private:
    engine::SceneObject* Replace(engine::Ref<engine::SceneObject>& current, engine::Template* original,
                                 engine::Transform* container);

    engine::Ref<engine::Transform> _transform;
    engine::Ref<engine::Transform> _parentEffectContainer;
    engine::Ref<engine::Transform> _headEffectContainer;
    engine::Ref<engine::Transform> _bodyEffectContainer;
    engine::Ref<engine::Transform> _neckAttachmentsContainer;
    bool _setFromSaves = true;
    engine::Ref<engine::SceneObject> _parentEffect;
    engine::Ref<engine::SceneObject> _headEffect;
    engine::Ref<engine::SceneObject> _bodyEffect;
    std::vector<engine::Ref<engine::SceneObject>> _neckAttachments;
    std::string _skinName;
    SkinType _skinType = SkinType::Default;
    std::string _mesh;
    int _setCount = 0;
};

}  // namespace vexa
