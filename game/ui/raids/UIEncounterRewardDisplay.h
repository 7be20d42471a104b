// The reward line of the raid's result banner: the reward's picture and text, faded in by the banner's animation;
// empty when the encounter paid nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace vexa {

class EncounterReward;

class UIEncounterRewardDisplay : public engine::Component {
public:
    static constexpr float kFadeDuration = 0.2f;

    void Setup(const EncounterReward* reward);
    // Null (nothing to play) without a reward.
    engine::Tween CreateShowAnim();

    bool HasReward() const { return _reward != nullptr; }

    static void Reflect(engine::TypeBuilder<UIEncounterRewardDisplay>& t);

private:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Image> _rewardImage;
    engine::Ref<engine::Text> _rewardDescription;
    const EncounterReward* _reward = nullptr;
};

}  // namespace vexa
