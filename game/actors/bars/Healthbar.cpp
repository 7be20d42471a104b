/*
 * Shows an owner's health as a fill bar that jumps to the new value and a feedback bar that
 * catches up with it. `Init` binds the owner and puts both bars at its health. `OnHealthChanged`
 * then records the old and new health, restarts the catch-up timer and shows the bar. `Update`
 * moves the feedback bar until both fill amounts match, and after that fades the bar out and
 * deactivates it if it need not stay visible.
 */
#include "game/actors/bars/Healthbar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/actors/bars/IHealthOwner.h"

namespace vexa {

// May be called again for another owner: the old subscription is dropped first, so the bar does
// not listen to two. A null owner leaves it unsubscribed, at zero health.
void Healthbar::Init(IHealthOwner* owner) {
    _healthSubscription.Reset();
    _healthOwner = owner;
    IHealthOwner* live = _healthOwner.Get();
    if (live != nullptr)
        _healthSubscription = live->HealthChanged.Subscribe([this](int delta) { OnHealthChanged(delta); });

    // The bar's own world scale is 1 however large its owner is.
    if (const engine::Transform* parent = transform().parent()) {
        const engine::Vector3 parentScale = parent->lossyScale();
        engine::Vector3 scale(1.0f);
        // An axis scaled to zero keeps 1, which avoids a division by zero. A parent scale of (2,
        // 4, 0) gives a local scale of (0.5, 0.25, 1).
        for (int axis = 0; axis < 3; ++axis)
            if (parentScale[axis] != 0.0f) scale[axis] = 1.0f / parentScale[axis];
        transform().SetLocalScale(scale);
    }
    if (engine::Canvas* canvas = _canvas.Get()) canvas->SetWorldCamera(engine::Camera::main());

    // Both values start equal, so binding an owner does not play a catch-up.
    _currentHealth = _prevHealth = live != nullptr ? static_cast<float>(live->CurrentHealth()) : 0.0f;
    const float fraction = Fraction(_currentHealth);
    if (engine::Image* fill = _fillBar.Get()) fill->SetFillAmount(fraction);
    if (engine::Image* feedback = _feedbackBar.Get()) feedback->SetFillAmount(fraction);
    if (_alwaysShow)
        if (engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(1.0f);
    // Switched on even at full health; `Update` takes it away again if `ShouldHide` says so.
    sceneObject().SetActive(true);
}

float Healthbar::Fraction(float health) const {
    const IHealthOwner* owner = _healthOwner.Get();
    const int max = owner != nullptr ? owner->MaxHealth() : 0;
    // With no owner or a maximum of zero the bar counts as empty instead of dividing by zero.
    // Health of 30 out of 120 gives 0.25.
    return max > 0 ? health / static_cast<float>(max) : 0.0f;
}

void Healthbar::OnHealthChanged(int delta) {
    // The delta serves only to skip empty changes; the new health is read from the owner.
    if (delta == 0) return;
    IHealthOwner* owner = _healthOwner.Get();
    if (owner == nullptr) return;
    // The catch-up starts from the last recorded health, not from what the feedback bar shows. If
    // health goes from 100 to 70 and then to 50, the second change runs from 70 to 50.
    _prevHealth = _currentHealth;
    _currentHealth = static_cast<float>(owner->CurrentHealth());
    const float fraction = Fraction(_currentHealth);
    if (engine::Image* fill = _fillBar.Get()) fill->SetFillAmount(fraction);
    _feedbackAnimTimer = 0.0f;
    // The threshold is a fraction of maximum health and counts as low itself. Healing above it
    // switches the warning off through the same call.
    if (_showLowHealthWarning) ShowLowHealthWarning(fraction <= _lowHealthThreshold);
    if (!engine::math::Approx(_currentHealth, static_cast<float>(owner->MaxHealth())))
        if (engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(1.0f);
    // `Update` may have deactivated the object, and an inactive one could not bring itself back.
    sceneObject().SetActive(true);
}

void Healthbar::ShowLowHealthWarning(bool on) {
    if (engine::Component* fade = _lowHealthFadeAnim.Get()) fade->SetEnabled(on);
    if (engine::SceneObject* label = _lowHealthLabel.Get()) label->SetActive(on);
    engine::Image* fill = _fillBar.Get();
    // Without a low-health sprite the fill keeps the one it has; the fade and the label above have
    // switched all the same.
    if (fill == nullptr || _lowHealthBarSprite.IsNull()) return;
    fill->SetSprite(on ? _lowHealthBarSprite.Get() : _originalBarSprite.Get());
}

void Healthbar::ShowPoison(bool poisoned) {
    // Stops here when nothing changed, so the objects are only switched when poisoning starts or
    // ends.
    if (poisoned == _poisonShown) return;
    _poisonShown = poisoned;
    if (engine::SceneObject* icon = _poisonIcon.Get()) icon->SetActive(poisoned);
    if (engine::Image* poisonFill = _poisonFillBar.Get()) poisonFill->sceneObject().SetActive(poisoned);
    // The poison bar and icon take the place of the normal fill and the agent icon, so exactly one
    // set is on after a change.
    if (engine::Image* fill = _fillBar.Get()) fill->sceneObject().SetActive(!poisoned);
    if (engine::SceneObject* agentIcon = _agentIcon.Get()) agentIcon->SetActive(!poisoned);
}

bool Healthbar::ShouldHide() const {
    const IHealthOwner* owner = _healthOwner.Get();
    if (owner == nullptr) return true;
    // Zero health hides even a bar set to always show; that setting only matters at full health.
    return _currentHealth == 0.0f ||
           (engine::math::Approx(_currentHealth, static_cast<float>(owner->MaxHealth())) && !_alwaysShow);
}

void Healthbar::Update() {
    engine::Image* fill = _fillBar.Get();
    engine::Image* feedback = _feedbackBar.Get();
    // Both bars are required: without either, nothing is animated and the bar is not faded out or
    // deactivated here.
    if (fill == nullptr || feedback == nullptr) return;
    if (!engine::math::Approx(feedback->fillAmount(), fill->fillAmount())) {
        const float fraction = Fraction(_currentHealth);
        fill->SetFillAmount(fraction);
        if (engine::Image* poisonFill = _poisonFillBar.Get()) poisonFill->SetFillAmount(fraction);
        if (engine::Text* numbers = _healthNumbers.Get())
            numbers->SetText(std::to_string(static_cast<long long>(std::floor(_currentHealth))));
        if (const IHealthOwner* owner = _healthOwner.Get()) ShowPoison(owner->IsPoisoned());
        // A duration of zero or less goes straight to the end of the curve.
        const float t = _feedbackAnimDuration > 0.0f ? _feedbackAnimTimer / _feedbackAnimDuration : 1.0f;
        const float caughtUp = std::clamp(_feedbackAnimCurve.Evaluate(t), 0.0f, 1.0f);
        // With a previous health of 100, a current one of 60, a maximum of 100 and a curve value
        // of 0.5, the feedback bar stands at 0.8. The clamp above keeps it between the two healths
        // even if the curve overshoots.
        feedback->SetFillAmount(Fraction(_prevHealth + (_currentHealth - _prevHealth) * caughtUp));
        // Advanced after use, so the first frame after a change evaluates the curve at its start,
        // unless the duration is zero or less.
        _feedbackAnimTimer += engine::Time::deltaTime();
        return;
    }
    if (!ShouldHide()) return;
    engine::CanvasGroup* group = _canvasGroup.Get();
    if (group != nullptr && group->alpha() > 0.0f) {
        // A fade of at most a second.
        group->SetAlpha(std::max(0.0f, group->alpha() - engine::Time::deltaTime()));
        return;
    }
    // Reached once the fade is finished, or at once if there is no canvas group. A health change
    // or a new `Init` switches the object on again.
    sceneObject().SetActive(false);
}

void Healthbar::OnDestroy() {
    // The callback captures `this`, so it must be gone before the bar is.
    _healthSubscription.Reset();
    _healthOwner.Reset();
}

// Lists only what is set up from outside; the owner, its subscription, the recorded healths and
// the timer are run-time state.
void Healthbar::Reflect(engine::TypeBuilder<Healthbar>& t) {
    t.Field("_canvas", &Healthbar::_canvas)
        .Field("_canvasGroup", &Healthbar::_canvasGroup)
        .Field("_fillBar", &Healthbar::_fillBar)
        .Field("_feedbackBar", &Healthbar::_feedbackBar)
        .Field("_feedbackAnimCurve", &Healthbar::_feedbackAnimCurve)
        .Field("_feedbackAnimDuration", &Healthbar::_feedbackAnimDuration)
        .Field("_alwaysShow", &Healthbar::_alwaysShow)
        .Field("_healthNumbers", &Healthbar::_healthNumbers)
        .Field("_showLowHealthWarning", &Healthbar::_showLowHealthWarning)
        .Field("_lowHealthLabel", &Healthbar::_lowHealthLabel)
        .Field("_lowHealthThreshold", &Healthbar::_lowHealthThreshold)
        .Field("_lowHealthFadeAnim", &Healthbar::_lowHealthFadeAnim)
        .Field("_originalBarSprite", &Healthbar::_originalBarSprite)
        .Field("_lowHealthBarSprite", &Healthbar::_lowHealthBarSprite)
        .Field("_poisonIcon", &Healthbar::_poisonIcon)
        .Field("_poisonFillBar", &Healthbar::_poisonFillBar)
        .Field("_agentIcon", &Healthbar::_agentIcon);
}

namespace {
const engine::TypeRegistrar<Healthbar> registrar("Healthbar");
}

}  // namespace vexa
