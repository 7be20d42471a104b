/*
 * Keeps touches blocked from the start of the move until the quest object's routine ends or the
 * reveal is cancelled. The callback runs on completion only, not on cancellation.
 */
#include "game/actors/camera/QuestObjectCameraReveal.h"

#include <utility>

#include "game/actors/camera/CameraRevealBlocker.h"

namespace vexa {

QuestObjectCameraReveal::QuestObjectCameraReveal(IQuestRevealObject& questRevealObject, std::function<void()> callback)
    : _callback(std::move(callback)), _questRevealObject(questRevealObject) {}

engine::Transform* QuestObjectCameraReveal::CameraTarget() const {
    IQuestRevealObject* object = _questRevealObject.Get();
    return object != nullptr ? object->RevealTarget() : nullptr;
}

void QuestObjectCameraReveal::StartReveal() {
    CameraRevealBlocker::Toggle(true);
    _blocking = true;
}

engine::Routine QuestObjectCameraReveal::RevealObject(engine::VirtualCamera&) {
    // If the object is already gone the wait is skipped, but completion still runs and lifts the
    // blocker.
    if (IQuestRevealObject* object = _questRevealObject.Get()) co_await object->Reveal();
    RevealComplete();
}

void QuestObjectCameraReveal::RevealComplete() {
    // Lowered before the callback, so a blocker the callback raises stays up.
    CameraRevealBlocker::Toggle(false);
    _blocking = false;
    if (_callback) _callback();
}

void QuestObjectCameraReveal::CancelReveal() {
    if (!_blocking) return;
    CameraRevealBlocker::Toggle(false);
    _blocking = false;
}

}  // namespace vexa
