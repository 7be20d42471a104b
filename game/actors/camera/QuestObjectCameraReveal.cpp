#include "game/actors/camera/QuestObjectCameraReveal.h"

#include <utility>

#include "game/actors/camera/CameraRevealBlocker.h"

namespace vexa {

QuestObjectCameraReveal::QuestObjectCameraReveal(IQuestRevealObject& questRevealObject, std::function<void()> callback)
    : _callback(std::move(callback)),
      _questRevealObject(&questRevealObject),
      _questRevealComponent(dynamic_cast<engine::Component*>(&questRevealObject)),
      _isComponent(_questRevealComponent.Get() != nullptr) {}

IQuestRevealObject* QuestObjectCameraReveal::RevealObjectIfAlive() const {
    return _isComponent && _questRevealComponent.Get() == nullptr ? nullptr : _questRevealObject;
}

engine::Transform* QuestObjectCameraReveal::CameraTarget() const {
    IQuestRevealObject* object = RevealObjectIfAlive();
    return object != nullptr ? object->RevealTarget() : nullptr;
}

void QuestObjectCameraReveal::StartReveal() {
    CameraRevealBlocker::Toggle(true);
    _blocking = true;
}

engine::Routine QuestObjectCameraReveal::RevealObject(engine::VirtualCamera&) {
    if (IQuestRevealObject* object = RevealObjectIfAlive()) co_await object->Reveal();
    RevealComplete();
}

void QuestObjectCameraReveal::RevealComplete() {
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
