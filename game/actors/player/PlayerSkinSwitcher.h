// `PlayerSkinSwitcher`: dresses the playable creature in the skin of its evolution, or in the one the player chose:
// scale, mesh and materials, three effect slots and the neck attachments; plays the evolve animation on a level-up.
#pragma once

#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class Renderer;
class SceneObject;
class SkinnedMeshRenderer;
class Template;
class Transform;
}  // namespace engine

namespace vexa {

class Animation;
class Player;
class SkinData;

class PlayerSkinSwitcher : public engine::Component {
public:
    // The saved evolution level - 1.
    static int EvolutionIndex();

    // Keeps the player and puts on the skin of the current evolution.
    virtual void Init(Player& player);
    // The skin of the current evolution, with the evolve animation, effect and sound when `animate`.
    virtual void Evolve(bool animate);
    // The selected skin, else the default skin of the evolution index; nothing without the saves or the database.
    virtual void Swap(int evolutionIndex);
    void SetSkin(const SkinData& data);
    // Plays on unscaled time, so a paused game still shows it.
    void PlayEvolveAnimation();

    Player* GetPlayer() const { return _player.Get(); }
    engine::SceneObject* ParentEffect() const { return _parentEffect.Get(); }
    engine::SceneObject* HeadEffect() const { return _headEffect.Get(); }
    engine::SceneObject* BodyEffect() const { return _bodyEffect.Get(); }
    const std::vector<engine::Ref<engine::SceneObject>>& NeckAttachments() const { return _neckAttachments; }

    // Raised as the evolve animation starts, for its sound.
    engine::Event<> EvolveForSound;

    void OnEnable() override;

    static void Reflect(engine::TypeBuilder<PlayerSkinSwitcher>& t);

private:
    bool _swapWhenEnabled = false;
    float _scaleDuration = 1.3f;
    engine::Ref<engine::SkinnedMeshRenderer> _filter;
    engine::Ref<engine::Renderer> _renderer;
    engine::Ref<engine::Transform> _transform;
    engine::Ref<engine::Template> _evolveVfxTemplate;
    engine::Ref<Animation> _evolveAnimation;
    engine::AnimationCurve _scaleAnimation = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    engine::Ref<engine::Transform> _parentEffectContainer;
    engine::Ref<engine::Transform> _headEffectContainer;
    engine::Ref<engine::Transform> _bodyEffectContainer;
    engine::Ref<engine::Transform> _neckAttachmentsContainer;
    engine::Ref<engine::SceneObject> _parentEffect;
    engine::Ref<engine::SceneObject> _headEffect;
    engine::Ref<engine::SceneObject> _bodyEffect;
    std::vector<engine::Ref<engine::SceneObject>> _neckAttachments;
    engine::Ref<Player> _player;
};

}  // namespace vexa
