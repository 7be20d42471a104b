// `VirtualPlayerSkinSwitcher`: dresses the player's preview in the interface (skin screens, shop) like the playable
// creature: the same parts, drawn on the "UI" layer with particles on unscaled time, so a paused game animates them.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class SceneObject;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

namespace vexa {

class SkinData;

class VirtualPlayerSkinSwitcher : public engine::Component {
public:
    // The screens call it with the skin to preview.
    void SetSkin(const SkinData& data);

    engine::SceneObject* ParentEffect() const { return _parentEffect.Get(); }
    engine::SceneObject* HeadEffect() const { return _headEffect.Get(); }
    engine::SceneObject* BodyEffect() const { return _bodyEffect.Get(); }
    const std::vector<engine::Ref<engine::SceneObject>>& NeckAttachments() const { return _neckAttachments; }

    // With `_setFromSaves`: the skin the playable creature wears now.
    void OnEnable() override;

    static void Reflect(engine::TypeBuilder<VirtualPlayerSkinSwitcher>& t);

private:
    // The new part and everything under it on the "UI" layer; the container's particles on unscaled time.
    static void PrepareForInterface(engine::SceneObject* part, engine::Transform* container);

    engine::Ref<engine::SkinnedMeshRenderer> _filter;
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
};

}  // namespace vexa
