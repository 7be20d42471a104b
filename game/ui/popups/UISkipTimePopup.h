// `UISkipTimePopup`: shortens any running timer it is handed as callbacks, by a rewarded ad for a fixed boost or for
// gems priced by the minute; it closes itself once the timer has run out.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/Popup.h"

namespace vexa {

class AdFetcher;

class UISkipTimePopup : public Popup {
public:
    static constexpr const char* AdSkipTimeId = "ad_rew_time_boost";
    static constexpr const char* kGemsSource = "skip_time";

    using TimeRemaining = std::function<std::int64_t()>;
    using Progress = std::function<float()>;
    using WatchAdBoost = std::function<void()>;
    // Applies a paid skip of that many seconds; the timer's owner stores it before it returns, so the gems taken
    // and the time given reach the store together.
    using GemSkip = std::function<void(int)>;

    void Init(TimeRemaining getTimeRemaining, Progress getProgress, WatchAdBoost onWatchAd, GemSkip onSkipWithGems);
    void OnSkipTimeWithAdClick();
    void OnSkipTimeWithGemsClick();
    void OnCloseClick() { Hide(true); }
    bool ShouldHide() const;
    void Hide(bool animate = false) override;

    // The seconds a gem skip takes off: all that is left when skipping in full, else at most the ad's boost.
    static std::int64_t GemBoostValue(std::int64_t remaining);
    // Whole minutes are not required: 61 s at 2 gems a minute cost 3.
    static int PriceFor(std::int64_t boostSeconds);
    // "SKIP <color=#FFEF67>5m", or "... NOW" when the boost covers what is left.
    static std::string SkipLabel(std::int64_t boostSeconds, std::int64_t remaining);

    int price() const { return _price; }

    static void Reflect(engine::TypeBuilder<UISkipTimePopup>& t);

private:
    void UpdateView();
    std::int64_t Remaining() const;

    engine::Ref<engine::Text> _skipTimeWithAdText;
    engine::Ref<engine::Text> _skipTimeWithGemsText;
    engine::Ref<engine::Text> _gemsAmountText;
    engine::Ref<engine::Text> _timeRemainingText;
    engine::Ref<engine::Image> _progressBar;
    engine::Ref<AdFetcher> _adFetcher;

    WatchAdBoost _onWatchAd;
    GemSkip _onSkipWithGems;
    int _price = 0;
    TimeRemaining _getTimeRemaining;
    Progress _getProgress;
};

}  // namespace vexa
