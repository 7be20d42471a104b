// The pop-up after a death in a hunt when the game does not revive by itself: a revive for a rewarded ad (once per
// entry), or giving up, which opens the result panel without the stay button.
#pragma once

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "framework/ui/Popup.h"

namespace vexa {

class AdFetcher;

class UIHuntDeathPopup : public Popup {
public:
    static constexpr const char* AdId = "ad_rew_revive";

    void Show(bool animate = true) override;
    void OnRevive();
    void OnLose();

    static void Reflect(engine::TypeBuilder<UIHuntDeathPopup>& t);

private:
    engine::Ref<AdFetcher> _adFetcher;
};

}  // namespace vexa
