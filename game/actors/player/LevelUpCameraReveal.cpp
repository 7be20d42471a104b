/*
 * Runs one level-up reveal: StartReveal freezes the game and blocks touches, RevealObject reports
 * the arrival and waits, and EndUpgradeSequence undoes the start, whether the stay ran out or the
 * reveal was cancelled.
 */
#include "game/actors/player/LevelUpCameraReveal.h"

#include <utility>

#include "game/actors/camera/CameraRevealBlocker.h"
#include "game/actors/player/Player.h"

namespace vexa {

LevelUpCameraReveal::LevelUpCameraReveal(Player& player, std::function<void()> onArrival, float duration)
    : _cameraTarget(&player.transform()), _player(&player), _onArrival(std::move(onArrival)), _duration(duration) {}

void LevelUpCameraReveal::StartReveal() {
    if (Player* player = _player.Get()) player->ToggleForUpgradeSequence(true);
    CameraRevealBlocker::Toggle(true);
    _sequenceRunning = true;
}

engine::Routine LevelUpCameraReveal::RevealObject(engine::VirtualCamera&) {
    if (_onArrival) _onArrival();
    // The start set the time scale to 0, so a wait in scaled time would not end.
    co_await engine::WaitRealSeconds(_duration);
    EndUpgradeSequence();
}

void LevelUpCameraReveal::EndUpgradeSequence() {
    _sequenceRunning = false;
    if (Player* player = _player.Get()) player->ToggleForUpgradeSequence(false);
    CameraRevealBlocker::Toggle(false);
}

void LevelUpCameraReveal::CancelReveal() {
    // A cancel before the start or after the end must not release time and touches again.
    if (_sequenceRunning) EndUpgradeSequence();
}

}  // namespace vexa
