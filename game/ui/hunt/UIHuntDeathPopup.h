// The pop-up after a death in a hunt when the game does not revive by itself: a revive for a rewarded ad (once per
// entry), or giving up, which opens the result panel without the stay button.
#pragma once

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "framework/ui/Popup.h"

namespace engine {
class Transform;
}

namespace vexa {

class AdFetcher;

class UIHuntDeathPopup : public Popup {
public:
    static constexpr const char* AdId = "ad_rew_revive";

    void Show(bool animate = true) override;
    // The pop-up's own entrance, with the two buttons popping in after it, the revive first.
    engine::Sequence CreateShowAnimation() override;
    void OnRevive();
    void OnLose();

    static void Reflect(engine::TypeBuilder<UIHuntDeathPopup>& t);

private:
    engine::Ref<AdFetcher> _adFetcher;
    engine::Ref<engine::Transform> _reviveButton;
    engine::Ref<engine::Transform> _loseButton;
};

}  // namespace vexa
