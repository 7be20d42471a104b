// Shows the player for a level-up: the game is frozen and touches blocked from the camera's start to the end of the
// stay.
#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/actors/camera/ICameraReveal.h"

namespace vexa {

class Player;

class LevelUpCameraReveal : public ICameraReveal {
public:
    // The arrival callback may be empty.
    LevelUpCameraReveal(Player& player, std::function<void()> onArrival, float duration);

    engine::Transform* CameraTarget() const override { return _cameraTarget.Get(); }
    vexa::CameraVariant CameraVariant() const override { return vexa::CameraVariant::LevelUp; }
    void StartReveal() override;
    engine::Routine RevealObject(engine::VirtualCamera& camera) override;
    void CancelReveal() override;

private:
    void EndUpgradeSequence();

    engine::Ref<engine::Transform> _cameraTarget;
    engine::Ref<Player> _player;
    std::function<void()> _onArrival;
    float _duration = 0.0f;         // real seconds
    bool _sequenceRunning = false;  // the start froze the game and the end has not given it back yet
};

}  // namespace vexa
