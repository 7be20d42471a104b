/*
 * Runs on four callbacks from Init, so it knows nothing of the timer's owner. UpdateView reads the
 * time left, derives the gem boost and its price, and hides the pop-up when nothing is left; it
 * runs on Init, once a second and after each skip. The ad and gem clicks shorten the timer only
 * through the callbacks. A set _getTimeRemaining marks the pop-up as live: Hide empties it, and
 * the other methods test it.
 */
#include "game/ui/popups/UISkipTimePopup.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/ui/UIManager.h"
#include "framework/utils/Utils.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/publishing/AnalyticsEvents.h"
#include "game/core/remote/Remote.h"
#include "game/core/services/The.h"
#include "game/ui/topup/AdFetcher.h"
#include "game/ui/topup/UITopUpResourcesPopup.h"

namespace vexa {

namespace {
// Names the repeating update. InvokeRepeating and CancelInvoke must get the same key, or the
// updates would go on after Hide.
constexpr const char* kUpdateKey = "skip-time-update";
// The colour tag is left open, so the time or "NOW" appended after it takes the colour.
constexpr const char* kSkipPrefix = "SKIP <color=#FFEF67>";
}  // namespace

void UISkipTimePopup::Init(TimeRemaining getTimeRemaining, Progress getProgress, WatchAdBoost onWatchAd,
                           GemSkip onSkipWithGems) {
    _getTimeRemaining = std::move(getTimeRemaining);
    _getProgress = std::move(getProgress);
    _onWatchAd = std::move(onWatchAd);
    _onSkipWithGems = std::move(onSkipWithGems);
    if (AdFetcher* fetcher = _adFetcher.Get()) fetcher->Init(AdSkipTimeId);
    UpdateView();
    // UpdateView may just have hidden the pop-up because the timer was already over. Hide empties
    // the callback, so this test keeps the repeating update from starting on a closed pop-up.
    if (_getTimeRemaining)
        InvokeRepeating(
            kUpdateKey, [this] { UpdateView(); }, 1.0f, 1.0f);
}

std::int64_t UISkipTimePopup::Remaining() const {
    return _getTimeRemaining ? _getTimeRemaining() : 0;
}

bool UISkipTimePopup::ShouldHide() const {
    return _getTimeRemaining && _getTimeRemaining() <= 0;
}

// With an ad boost of 300 s and 900 s left, a full skip takes 900 and a limited one 300; with 200
// s left both take 200, so gems do not pay for time that is not there.
std::int64_t UISkipTimePopup::GemBoostValue(std::int64_t remaining) {
    if (Remote::SkipTimeByGemsInFull()) return remaining;
    return std::min<std::int64_t>(remaining, Remote::BuildingActionTimerAdBoost());
}

int UISkipTimePopup::PriceFor(std::int64_t boostSeconds) {
    if (boostSeconds <= 0) return 0;
    // Multiplied before dividing, so only the final price is rounded up: 30 s at 3 gems a minute
    // is 90, 90 / 60 is 1.5, and the price is 2. Rounding to whole minutes first would make it 3.
    const std::int64_t gemSeconds = boostSeconds * Remote::MinutePriceInGems();
    return static_cast<int>(std::ceil(static_cast<double>(gemSeconds) / 60.0));
}

std::string UISkipTimePopup::SkipLabel(std::int64_t boostSeconds, std::int64_t remaining) {
    // Equality counts as covered, so a gem skip in full, where the boost is the time left, reads
    // "NOW".
    if (boostSeconds >= remaining) return std::string(kSkipPrefix) + "NOW";
    return kSkipPrefix + Utils::TimespanToString(std::chrono::seconds(boostSeconds), false, 2, false);
}

void UISkipTimePopup::UpdateView() {
    if (!_getTimeRemaining || Remaining() <= 0) {
        Hide(false);
        return;
    }
    // One reading serves the price and all the labels below, so they agree with each other even if
    // the timer moves on meanwhile.
    const std::int64_t remaining = Remaining();
    const std::int64_t gemBoost = GemBoostValue(remaining);
    _price = PriceFor(gemBoost);
    if (engine::Text* text = _gemsAmountText.Get()) text->SetText(std::to_string(_price));
    if (engine::Text* text = _skipTimeWithAdText.Get())
        text->SetText(SkipLabel(Remote::BuildingActionTimerAdBoost(), remaining));
    if (engine::Text* text = _skipTimeWithGemsText.Get()) text->SetText(SkipLabel(gemBoost, remaining));
    if (engine::Text* text = _timeRemainingText.Get())
        text->SetText(Utils::TimespanToString(std::chrono::seconds(remaining), true, 2, true));
    // Held between 0 and 1 whatever the owner's callback returns; without a progress callback the
    // bar is left as it is.
    if (engine::Image* bar = _progressBar.Get(); bar != nullptr && _getProgress)
        bar->SetFillAmount(std::clamp(_getProgress(), 0.0f, 1.0f));
}

void UISkipTimePopup::OnSkipTimeWithAdClick() {
    AdFetcher* fetcher = _adFetcher.Get();
    if (fetcher == nullptr) return;
    if (!fetcher->CheckState()) {
        fetcher->OnTryToInvokeButton();
        return;
    }
    // The ad ends frames later, maybe after the pop-up closed: the boost offered is still given, and only a pop-up
    // still open refreshes.
    engine::Ref<UISkipTimePopup> self(this);
    // Copied here and not read through self later, so an Init for another timer while the ad plays
    // does not redirect the boost.
    WatchAdBoost boost = _onWatchAd;
    fetcher->WatchAd([self, boost](bool watched) {
        if (!watched) return;
        if (boost) boost();
        // A hidden pop-up may still exist, so the reference alone is not enough; the emptied
        // callback shows that Hide has run.
        if (UISkipTimePopup* popup = self.Get(); popup != nullptr && popup->_getTimeRemaining) popup->UpdateView();
    });
}

void UISkipTimePopup::OnSkipTimeWithGemsClick() {
    // Priced anew: the timer may have run out, or shortened, since the last one-second update; what is over is
    // never charged for.
    const std::int64_t remaining = Remaining();
    // Nothing is left to sell, so UpdateView only closes the pop-up and no gems are taken.
    if (remaining <= 0) {
        UpdateView();
        return;
    }
    const std::int64_t boost = GemBoostValue(remaining);
    _price = PriceFor(boost);
    // Too few gems ends the click before any logging or charge; the player is sent to the shop if
    // the top-up pop-up can be had.
    if (Currencies::Get(CurrencyType::Gem) < _price) {
        UIManager* ui = The::TryUIManager();
        if (UITopUpResourcesPopup* topUp = ui != nullptr ? ui->GetPopup<UITopUpResourcesPopup>() : nullptr)
            topUp->GoToShop();
        return;
    }
    // Kept apart from _price, which UpdateView recomputes, so the logs, the charge and the raised
    // event carry the same amount.
    const int price = _price;
    AnalyticsEvents::LogHardCurrencyModified(-price, kGemsSource);
    AnalyticsEvents::LogCurrencyModified(CurrencyType::Gem, -price, kGemsSource);
    // Nobody hears of the payment before the skip is stored beside it: a flush from a listener holds both.
    Currencies::ModifyCurrency(CurrencyType::Gem, -price, false);
    // The callback takes an int, so a longer boost is capped at INT32_MAX instead of wrapping into
    // a wrong, perhaps negative, number of seconds.
    if (_onSkipWithGems) _onSkipWithGems(static_cast<int>(std::min<std::int64_t>(boost, INT32_MAX)));
    Currencies::CurrencyModified.Raise(CurrencyType::Gem, -price);
    // Closes the pop-up if the skip used up the timer, otherwise shows the price for what is left.
    UpdateView();
}

// The timer callback is emptied and the updates cancelled before the base class hides the pop-up.
// From then on Remaining gives 0, so a gem click during a closing animation is not charged. The ad
// and gem callbacks stay set until the next Init replaces them.
void UISkipTimePopup::Hide(bool animate) {
    _getTimeRemaining = nullptr;
    CancelInvoke(kUpdateKey);
    Popup::Hide(animate);
}

// Fields and handlers are registered under string names, so renaming a member here leaves its
// registered name unchanged unless the string is edited too.
void UISkipTimePopup::Reflect(engine::TypeBuilder<UISkipTimePopup>& t) {
    t.Base<Popup>()
        .Field("_skipTimeWithAdText", &UISkipTimePopup::_skipTimeWithAdText)
        .Field("_skipTimeWithGemsText", &UISkipTimePopup::_skipTimeWithGemsText)
        .Field("_gemsAmountText", &UISkipTimePopup::_gemsAmountText)
        .Field("_timeRemainingText", &UISkipTimePopup::_timeRemainingText)
        .Field("_progressBar", &UISkipTimePopup::_progressBar)
        .Field("_adFetcher", &UISkipTimePopup::_adFetcher)
        .Method("OnSkipTimeWithAdClick", &UISkipTimePopup::OnSkipTimeWithAdClick)
        .Method("OnSkipTimeWithGemsClick", &UISkipTimePopup::OnSkipTimeWithGemsClick)
        .Method("OnCloseClick", &UISkipTimePopup::OnCloseClick);
}

namespace {
const engine::TypeRegistrar<UISkipTimePopup> registrar("UISkipTimePopup");
}

}  // namespace vexa
