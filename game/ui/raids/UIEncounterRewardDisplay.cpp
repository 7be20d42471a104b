/*
 * Fills the reward line from a reward the caller owns, then hands back a fade tween for the caller
 * to play. Setup has to come before CreateShowAnim, since the tween is built only when a reward
 * was stored. The raw pointer is kept between the two calls, and the group waits at alpha 0.
 */
#include "game/ui/raids/UIEncounterRewardDisplay.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UITweens.h"
#include "game/core/config/SpriteRefs.h"
#include "game/progression/raids/EncounterReward.h"

namespace vexa {

void UIEncounterRewardDisplay::Setup(const EncounterReward* reward) {
    // Hidden before the null check: without a reward the old picture and text stay in place, and
    // only the zero alpha keeps them from showing.
    if (engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(0.0f);
    _reward = reward;
    if (reward == nullptr) return;
    if (engine::Image* image = _rewardImage.Get()) image->SetSprite(SpriteRefs::Resolve(reward->GetRewardSprite()));
    if (engine::Text* text = _rewardDescription.Get()) text->SetText(reward->GetRewardDescription());
}

engine::Tween UIEncounterRewardDisplay::CreateShowAnim() {
    engine::CanvasGroup* group = _canvasGroup.Get();
    if (_reward == nullptr || group == nullptr) return {};
    // Back to 0 so that a second call fades in from the start again.
    group->SetAlpha(0.0f);
    return UITweens::Fade(*group, 1.0f, kFadeDuration).SetEase(engine::Ease::InSine);
}

void UIEncounterRewardDisplay::Reflect(engine::TypeBuilder<UIEncounterRewardDisplay>& t) {
    t.Field("_canvasGroup", &UIEncounterRewardDisplay::_canvasGroup)
        .Field("_rewardImage", &UIEncounterRewardDisplay::_rewardImage)
        .Field("_rewardDescription", &UIEncounterRewardDisplay::_rewardDescription);
}

namespace {
const engine::TypeRegistrar<UIEncounterRewardDisplay> registrar("UIEncounterRewardDisplay");
}

}  // namespace vexa
