/*
 * Shows and hides a bubble that follows a world point, with a scale animation, default sounds and
 * registration with the interface manager. Show stores the point, places the bubble and picks its
 * pivot, then registers, activates and animates it; from then on LateUpdate converts the stored
 * point again, so camera movement carries the bubble along. Hide unregisters at once, but the
 * object is switched off only when the shrink completes. Show and hide tweens share the transform
 * and the group as targets, so each animation first kills what the other left running.
 */
#include "framework/ui/Popover.h"

#include "engine/app/Screen.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/core/BaseCameraManager.h"
#include "framework/core/CoreServices.h"
#include "framework/ui/IAudioProvider.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UITweens.h"

namespace vexa {
namespace {
constexpr float kDuration = 0.25f;
constexpr float kAbove = 0.5f;
}  // namespace

void Popover::Awake() {
    _group = engine::Ref<engine::CanvasGroup>(GetComponent<engine::CanvasGroup>());
}

void Popover::LateUpdate() {
    transform().SetPosition(ConvertPos());
}

// LateUpdate refreshes only the position, so the pivot chosen here holds until the next Show.
// Placing comes before activation, so the bubble does not appear at its old spot.
void Popover::Show(const engine::Vector3& position) {
    _worldPos = position;
    SetInitialPosition(ConvertPos());
    if (UIManager* manager = Manager()) manager->AddPopover(*this);
    sceneObject().SetActive(true);
    ShowAnimation();
    Sound(true);
    ShowSoundEvent.Raise();
}

void Popover::Hide() {
    if (UIManager* manager = Manager()) manager->RemovePopover(*this);
    HideAnimation();
    Sound(false);
    HideSoundEvent.Raise();
}

void Popover::ShowAnimation() {
    // Also drops an unfinished hide, whose completion would otherwise switch off the bubble just
    // shown.
    engine::Tweens::Kill(&transform());
    engine::CanvasGroup* group = _group.Get();
    if (group != nullptr) engine::Tweens::Kill(group);
    TrackTransition(engine::TransformTweens::Scale(transform(), 1.0f, kDuration)
                        .From(0.0f)
                        .SetEase(engine::Ease::OutBack)
                        .SetUpdate(true));
    // A previous hide leaves the group faded towards 0, and the show animates scale alone, so
    // alpha is put back in one step.
    if (group != nullptr) group->SetAlpha(1.0f);
}

void Popover::HideAnimation() {
    engine::Tweens::Kill(&transform());
    engine::CanvasGroup* group = _group.Get();
    if (group != nullptr) {
        engine::Tweens::Kill(group);
        UITweens::Fade(*group, 0.0f, kDuration).SetEase(engine::Ease::Linear).SetUpdate(true);
    }
    // The tween may outlive the popover, so the completion goes through a Ref and does nothing if
    // it is gone.
    const engine::Ref<Popover> self(this);
    TrackTransition(engine::TransformTweens::Scale(transform(), 0.0f, kDuration)
                        .SetEase(engine::Ease::InSine)
                        .SetUpdate(true)
                        .OnComplete([self] {
                            if (Popover* p = self.Get()) p->sceneObject().SetActive(false);
                        }));
}

void Popover::Sound(bool show) {
    if (!_playSounds) return;
    UIManager* manager = Manager();
    IAudioProvider* audio = manager != nullptr ? manager->AudioProvider() : nullptr;
    if (audio != nullptr) audio->PlayDefaultPopover(show);
}

void Popover::SetPivot(float pivotX) {
    if (!_adjustPivotByScreenPos) return;
    engine::RectTransform* rect = engine::RectTransform::Of(transform());
    if (rect == nullptr) return;
    // Only the horizontal pivot changes; the authored vertical one is kept.
    rect->SetPivot({pivotX, rect->pivot().y});
    // The body shifts sideways; the arrow stays over the anchor.
    engine::RectTransform* arrow = _arrow.Get();
    if (arrow == nullptr) return;
    if (arrow->parent() == &transform()) {
        // In the node's own space the anchor is the origin; a world placement would divide by the node's scale,
        // which is 0 after a hide.
        arrow->SetLocalPosition(engine::Vector3(0.0f));
    } else {
        arrow->SetPosition(transform().position());
    }
}

engine::Vector3 Popover::ConvertPos() const {
    BaseCameraManager* cameras = CameraManager();
    engine::Vector3 p = cameras != nullptr ? cameras->WorldPosToUIPos(_worldPos, false) : _worldPos;
    // Added after the conversion, so the lift does not depend on camera distance.
    p.y += kAbove;
    return p;
}

void Popover::SetInitialPosition(const engine::Vector3& position) {
    transform().SetPosition(ConvertPos());
    BaseCameraManager* cameras = CameraManager();
    engine::Camera* uiCam = cameras != nullptr ? cameras->UI() : nullptr;
    engine::RectTransform* rect = engine::RectTransform::Of(transform());
    if (uiCam == nullptr || rect == nullptr) return;
    const float screenX = uiCam->WorldToScreenPoint(position).x;
    const float halfWidth = 0.5f * rect->rect().width;
    // Tests a centred bubble against the screen edges. On a screen 1080 wide, a rect 400 wide at
    // screenX 950 reaches 1150, so pivot 0.8 puts 320 of its width left of the point and 80 right.
    // The right edge is tested first and wins if both overflow.
    if (screenX + halfWidth > static_cast<float>(engine::Screen::width())) {
        SetPivot(0.8f);
    } else if (screenX - halfWidth < 0.0f) {
        SetPivot(0.2f);
    } else {
        SetPivot(0.5f);
    }
}

UIManager* Popover::Manager() {
    return CoreServices::TryUIManager();
}

BaseCameraManager* Popover::CameraManager() {
    return CoreServices::TryInternalCameraManager();
}

void Popover::Reflect(engine::TypeBuilder<Popover>& t) {
    t.Base<ElementBehaviour>()
        .Field("_playSounds", &Popover::_playSounds)
        .Field("_arrow", &Popover::_arrow)
        .Field("_adjustPivotByScreenPos", &Popover::_adjustPivotByScreenPos);
}

namespace {
const engine::TypeRegistrar<Popover> registrar("Popover");
}

}  // namespace vexa
