// `CannonRunAnimations`: while the player's cannon is closed its own movement mixer follows the player's running
// speed each physics step; opening the weapons stops it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class AnimationPlayer;
class LinearMixerState;
}  // namespace engine

namespace vexa {

class MovementAnimationData;

class CannonRunAnimations : public engine::Component {
public:
    void OnWeaponsClosed();
    void OnWeaponsOpen();

    float CurrentParameter() const { return _currentParameter; }

    void FixedUpdate() override;

    static void Reflect(engine::TypeBuilder<CannonRunAnimations>& t);

private:
    // The player's movement controller (any movement provider).
    engine::Ref<engine::Component> _targetMovementController;
    engine::Ref<engine::AnimationPlayer> _cannonAnimationPlayer;
    engine::Ref<MovementAnimationData> _activeAnimationData;
    // Owned by the cannon's playback component: read only while that lives.
    engine::LinearMixerState* _animationState = nullptr;
    float _currentParameter = 0.0f;
};

}  // namespace vexa
