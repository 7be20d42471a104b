// `PlayerRangeIndicator`: a trigger sphere of exactly the guns' reach that lights a dashed ring on the ground and
// widens the camera while shootable targets are in range and the player stands, walks or shoots.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/actors/camera/IRequestCameraOffset.h"
#include "game/actors/player/ShootableTargetTracker.h"

namespace engine {
class SphereCollider;
}

namespace vexa {

class DashedLineRenderer;
class PlayerAction;
class PlayerShootAction;

class PlayerRangeIndicator : public engine::Component, public IRequestCameraOffset {
public:
    // From the shoot action's Init: the sphere sees only the target layers; sphere and ring take the range.
    void Init(PlayerShootAction& shootAction);
    CameraSettingsOffset GetCameraSettings() const override;
    bool IsShown() const { return _shown; }
    int TrackedCount() const { return _shootableTargets.Count(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Reflect(engine::TypeBuilder<PlayerRangeIndicator>& t);

private:
    void ClearTargets() { _shootableTargets.Clear(); }
    void OnActionChanged(PlayerAction* action);
    void Evaluate();
    void Show(bool on);

    engine::Ref<engine::SphereCollider> _trigger;
    engine::Ref<DashedLineRenderer> _rangeLines;
    float _fadeDuration = 0.3f;
    engine::Color _activeColor{1, 1, 1, 1};
    engine::Color _inactiveColor{1, 1, 1, 0};
    float _cameraFovOffset = 20.0f;
    ShootableTargetTracker _shootableTargets;
    engine::Ref<PlayerAction> _currentAction;
    engine::Ref<PlayerShootAction> _shootAction;
    bool _shown = false;
};

}  // namespace vexa
