/*
 * Builds one row per hunt objective from a template and runs a timed fill on the leave bar. Setup
 * empties the holder and fills it again from the tracker, so it can be called for each new hunt.
 * SetCompleteProgress drives the fill image with a tween tagged with that image, and the tag is
 * what lets a later call or OnDestroy stop it.
 */
#include "game/ui/hunt/UIHuntObjectiveDisplay.h"

#include <utility>

#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/utils/Extensions.h"
#include "game/progression/hunt/HuntObjective.h"
#include "game/progression/hunt/HuntObjectiveTracker.h"
#include "game/ui/raids/UIObjectiveCell.h"

namespace vexa {

void UIHuntObjectiveDisplay::Setup(HuntObjectiveTracker& objectiveTracker) {
    engine::Transform* holder = _cellHolder.Get();
    if (holder == nullptr) return;
    // Old rows go before the template is checked, so a missing template leaves an empty holder
    // rather than the previous hunt's rows.
    Extensions::DestroyChildren(*holder);
    engine::Template* cellTemplate = _cellTemplate.Get();
    if (cellTemplate == nullptr) return;
    for (HuntObjective* objective : objectiveTracker.Objectives()) {
        if (objective == nullptr) continue;
        engine::SceneObject* made = engine::Instantiate(*cellTemplate, holder);
        if (auto* cell = made != nullptr ? made->GetComponent<UIObjectiveCell>() : nullptr) cell->Setup(*objective);
    }
}

void UIHuntObjectiveDisplay::SetCompleteProgress(float duration, std::function<void()> onComplete) {
    engine::SceneObject* bar = _completeProgress.Get();
    engine::Image* fill = _completeProgressImage.Get();
    if (bar != nullptr) bar->SetActive(true);
    // With no fill image there is nothing to animate, so the callback runs at once, before this
    // method returns, and the duration plays no part.
    if (fill == nullptr) {
        if (onComplete) onComplete();
        return;
    }
    // Ends a fill still running on this image, so that two tweens don't write the same fill
    // amount.
    engine::Tweens::Kill(fill);
    fill->SetFillAmount(0.0f);
    const engine::Ref<engine::SceneObject> shown(bar);
    // Linear easing makes the fill match the elapsed share of the wait: with a duration of 4, it
    // stands at 0.25 after 1.
    engine::Tweens::To([fill] { return fill->fillAmount(); }, [fill](float amount) { fill->SetFillAmount(amount); },
                       1.0f, duration)
        .SetEase(engine::Ease::Linear)
        .SetTarget(fill)
        .OnComplete([shown, done = std::move(onComplete)] {
            // The bar is looked up again through its Ref, because it may have gone while the tween
            // ran.
            if (engine::SceneObject* hidden = shown.Get()) hidden->SetActive(false);
            if (done) done();
        });
}

void UIHuntObjectiveDisplay::OnDestroy() {
    // The tween's getter and setter hold a raw pointer to the image, so the tween must not outlive
    // this component's hold on it.
    if (engine::Image* fill = _completeProgressImage.Get()) engine::Tweens::Kill(fill);
}

void UIHuntObjectiveDisplay::Reflect(engine::TypeBuilder<UIHuntObjectiveDisplay>& t) {
    t.Field("_cellTemplate", &UIHuntObjectiveDisplay::_cellTemplate)
        .Field("_cellHolder", &UIHuntObjectiveDisplay::_cellHolder)
        .Field("_completeProgress", &UIHuntObjectiveDisplay::_completeProgress)
        .Field("_completeProgressImage", &UIHuntObjectiveDisplay::_completeProgressImage);
}

namespace {
const engine::TypeRegistrar<UIHuntObjectiveDisplay> registrar("UIHuntObjectiveDisplay");
}

}  // namespace vexa
