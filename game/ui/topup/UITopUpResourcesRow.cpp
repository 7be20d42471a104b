/*
 * Prices one currency's offers, carries out the purchase or the ad reward, and keeps the figures
 * current while the row is enabled. Init stores the terms and UpdateButtons derives from them the
 * amounts and the price that the click handlers later use, so what is charged and granted is what
 * was last displayed. Both click paths end in Grant, which changes the wallet. Wallet changes come
 * back through OnCurrencyModified, which either closes a limited row or recalculates it.
 */
#include "game/ui/topup/UITopUpResourcesRow.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/publishing/AnalyticsEvents.h"
#include "game/core/remote/PriceInGems.h"
#include "game/core/remote/Remote.h"
#include "game/core/utils/Colors.h"
#include "game/core/utils/GameUtils.h"
#include "game/core/utils/TextFormat.h"
#include "game/ui/topup/AdFetcher.h"
#include "game/ui/topup/UITopUpResourceItem.h"

namespace vexa {

// Rows are reused, so the fields are replaced before UpdateButtons reads them, and the row is
// activated last, already showing the new resource's figures.
void UITopUpResourcesRow::Init(CurrencyType currencyType, TopUpMode topUpMode, int neededToClose,
                               Callback notEnoughCallback, Callback purchaseCallback) {
    _currencyType = currencyType;
    _topUpMode = topUpMode;
    _neededToClose = neededToClose;
    _notEnoughCallback = std::move(notEnoughCallback);
    _purchaseCallback = std::move(purchaseCallback);
    UpdateButtons();
    sceneObject().SetActive(true);
}

// The flag pairs each Add with one Remove: a repeated OnEnable adds no second handler, and an
// OnDisable without a subscription removes nothing.
void UITopUpResourcesRow::OnEnable() {
    if (!_subscribed) Currencies::CurrencyModified.Add(this, &UITopUpResourcesRow::OnCurrencyModified);
    _subscribed = true;
}

void UITopUpResourcesRow::OnDisable() {
    if (_subscribed) Currencies::CurrencyModified.Remove(this, &UITopUpResourcesRow::OnCurrencyModified);
    _subscribed = false;
}

// Reacts to a change of this currency from whatever source, not just from this row's own offers. A
// limited row that has enough deactivates itself, which takes it out of the pop-up's ActiveRows;
// otherwise the remaining amount and its price are worked out again.
void UITopUpResourcesRow::OnCurrencyModified(CurrencyType type, int) {
    if (type != _currencyType) return;
    if (ShouldClose()) {
        sceneObject().SetActive(false);
    } else {
        UpdateButtons();
    }
}

int UITopUpResourcesRow::GetCurrentAmount() const {
    return Currencies::GetUnreserved(_currencyType);
}

// Reaching the amount exactly is enough: with 40 needed, owning 40 closes the row and 39 does not.
// An unlimited row ignores the amount and is left to the pop-up's close condition.
bool UITopUpResourcesRow::ShouldClose() const {
    return _topUpMode == TopUpMode::Limited && GetCurrentAmount() >= _neededToClose;
}

int UITopUpResourcesRow::GetRemainingAmount() const {
    return _neededToClose - GetCurrentAmount();
}

// Must run again whenever the owned amount changes, because a limited row's gem amount, its price
// and its "owned/needed" label all depend on it.
void UITopUpResourcesRow::UpdateButtons() {
    const std::optional<PriceInGems> pack = Remote::GetCurrencyPriceInGems(_currencyType);
    _rewardAmountFromAd = Remote::GetCurrencyAdReward(_currencyType);
    if (engine::SceneObject* offer = _adOffer.Get()) offer->SetActive(_rewardAmountFromAd > 0);
    if (engine::SceneObject* offer = _gemsOffer.Get()) offer->SetActive(pack.has_value());

    if (pack.has_value()) {
        // The whole pack is the default. A limited row may instead sell just what is missing, if
        // the configuration says so: with 40 needed and 15 owned, it sells 25.
        _rewardAmountFromGems = pack->Amount();
        if (_topUpMode == TopUpMode::Limited && Remote::TopUpResourcesByGemsInFull())
            _rewardAmountFromGems = GetRemainingAmount();
        // A pack of no amount has no price per unit: it is sold at its own price.
        const double price = pack->Amount() > 0 ? static_cast<double>(pack->Price()) * _rewardAmountFromGems /
                                                      static_cast<double>(pack->Amount())
                                                : static_cast<double>(pack->Price());
        // Computed in doubles and rounded up, so a fraction of a gem is charged as a whole one. If
        // a pack is 100 units for 10 gems, 25 units come to 2.5 and cost 3; selling the full pack
        // gives back its own price of 10.
        _price = static_cast<int>(std::ceil(price));
        if (engine::Text* label = _gemsAmountLabel.Get()) label->SetText(std::to_string(_price));
        if (UITopUpResourceItem* item = _gemsResourceItem.Get())
            item->Setup(_currencyType, TextFormat::Fill("+{0}", _rewardAmountFromGems));
    }
    if (_rewardAmountFromAd > 0) {
        if (UITopUpResourceItem* item = _adResourceItem.Get())
            item->Setup(_currencyType, TextFormat::Fill("+{0}", _rewardAmountFromAd));
        if (AdFetcher* fetcher = _resourcesAdFetcher.Get()) fetcher->Init(Remote::GetResourceRewardedId(_currencyType));
    }
    if (UITopUpResourceItem* item = _mainResourceItem.Get()) {
        const std::string current = std::to_string(GetCurrentAmount());
        // A limited row shows progress, such as "15/40", in red because it stays only while the
        // amount is short; an unlimited one shows the plain count.
        if (_topUpMode == TopUpMode::Limited) {
            item->Setup(_currencyType, TextFormat::Fill("{0}/{1}", {current, std::to_string(_neededToClose)}));
            item->SetLabelColor(Colors::redText);
        } else {
            item->Setup(_currencyType, current);
            item->SetLabelColor(engine::Color::White());
        }
    }
}

void UITopUpResourcesRow::OnGemsClick() {
    // A balance equal to the price is enough to buy. With less, nothing is charged or logged and
    // the callback takes over, which in this pop-up opens the shop.
    if (Currencies::Get(CurrencyType::Gem) < _price) {
        if (_notEnoughCallback) _notEnoughCallback();
        return;
    }
    AnalyticsEvents::LogCurrencyModified(CurrencyType::Gem, -_price, kGemsSource);
    AnalyticsEvents::LogHardCurrencyModified(-_price, kGemsSource);
    // OnCurrencyModified skips types other than the row's, and the pop-up makes no Gem rows, so
    // this charge leaves the reward amount as it was offered.
    Currencies::ModifyCurrency(CurrencyType::Gem, -_price);
    Grant(_currencyType, _rewardAmountFromGems, kGemsSource, this, _gemsResourceItem.Get());
}

void UITopUpResourcesRow::OnAdClick() {
    AdFetcher* fetcher = _resourcesAdFetcher.Get();
    if (fetcher == nullptr) return;
    // When the fetcher's state check fails, the click is passed to the fetcher and no reward is
    // promised.
    if (!fetcher->CheckState()) {
        fetcher->OnTryToInvokeButton();
        return;
    }
    // The ad may end frames later, after the row was closed or reused for another resource: the player still gets
    // what was offered, and only the row that offered it hears of it.
    const CurrencyType type = _currencyType;
    // Copied now because UpdateButtons may overwrite the field before the ad ends.
    const int reward = _rewardAmountFromAd;
    engine::Ref<UITopUpResourcesRow> self(this);
    fetcher->WatchAd([self, type, reward](bool watched) {
        if (!watched) return;
        UITopUpResourcesRow* row = self.Get();
        // A row reused for another resource is treated like one that is gone: its callback is not
        // run, and the icons start from the zero vector instead of its item.
        if (row != nullptr && row->_currencyType != type) row = nullptr;
        Grant(type, reward, kAdSource, row, row != nullptr ? row->_adResourceItem.Get() : nullptr);
    });
}

// Static, so a reward can still be paid when its row no longer exists; both row and from may be
// null.
void UITopUpResourcesRow::Grant(CurrencyType type, int amount, const char* source, UITopUpResourcesRow* row,
                                const UITopUpResourceItem* from) {
    const engine::Vector3 start = from != nullptr ? from->GetResourcePosition() : engine::Vector3(0.0f);
    // The wallet change may close or reuse the row: its callback is read first.
    Callback purchased = row != nullptr ? row->_purchaseCallback : Callback();
    AnalyticsEvents::LogCurrencyModified(type, amount, source);
    Currencies::ModifyCurrency(type, amount);
    GameUtils::SpawnUICurrency(type, start, amount, {}, true);
    // Runs after the wallet change, so that the pop-up's Refresh no longer counts a row which that
    // change has closed. If it was the last active one, the pop-up hides.
    if (purchased) purchased();
}

// Reads the button object's own state, not the configuration; an unassigned button counts as not
// shown.
bool UITopUpResourcesRow::gemsOfferShown() const {
    const engine::SceneObject* offer = _gemsOffer.Get();
    return offer != nullptr && offer->activeSelf();
}

bool UITopUpResourcesRow::adOfferShown() const {
    const engine::SceneObject* offer = _adOffer.Get();
    return offer != nullptr && offer->activeSelf();
}

std::string UITopUpResourcesRow::gemsAmountText() const {
    const engine::Text* label = _gemsAmountLabel.Get();
    return label != nullptr ? label->text() : std::string();
}

// The click handlers are exposed by the names given here, so these strings must change together
// with whatever refers to them.
void UITopUpResourcesRow::Reflect(engine::TypeBuilder<UITopUpResourcesRow>& t) {
    t.Field("_mainResourceItem", &UITopUpResourcesRow::_mainResourceItem)
        .Field("_adResourceItem", &UITopUpResourcesRow::_adResourceItem)
        .Field("_gemsResourceItem", &UITopUpResourcesRow::_gemsResourceItem)
        .Field("_gemsAmountLabel", &UITopUpResourcesRow::_gemsAmountLabel)
        .Field("_resourcesAdFetcher", &UITopUpResourcesRow::_resourcesAdFetcher)
        .Field("_adOffer", &UITopUpResourcesRow::_adOffer)
        .Field("_gemsOffer", &UITopUpResourcesRow::_gemsOffer)
        .Method("OnGemsClick", &UITopUpResourcesRow::OnGemsClick)
        .Method("OnAdClick", &UITopUpResourcesRow::OnAdClick);
}

namespace {
const engine::TypeRegistrar<UITopUpResourcesRow> registrar("UITopUpResourcesRow");
}

}  // namespace vexa
