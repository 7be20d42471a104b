// `UITopUpResourcesRow`: one resource of the top-up pop-up: what the player owns of it, a pack for gems and an
// amount for watching a rewarded ad. A limited row leaves once its resource reaches the amount needed.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Text.h"
#include "game/core/types/CurrencyType.h"

namespace vexa {

class AdFetcher;
class UITopUpResourceItem;

class UITopUpResourcesRow : public engine::Component {
public:
    enum class TopUpMode { Unlimited = 0, Limited = 1 };
    using Callback = std::function<void()>;

    static constexpr const char* kGemsSource = "top_up_resource";
    static constexpr const char* kAdSource = "ad_extra_resource";

    void Init(CurrencyType currencyType, TopUpMode topUpMode, int neededToClose, Callback notEnoughCallback,
              Callback purchaseCallback);
    void Init(CurrencyType currencyType, Callback notEnoughCallback, Callback purchaseCallback) {
        Init(currencyType, TopUpMode::Unlimited, 0, std::move(notEnoughCallback), std::move(purchaseCallback));
    }
    void Init(CurrencyType currencyType, int neededToClose, Callback notEnoughCallback, Callback purchaseCallback) {
        Init(currencyType, TopUpMode::Limited, neededToClose, std::move(notEnoughCallback),
             std::move(purchaseCallback));
    }

    void UpdateButtons();
    // The saved count, amounts still flying in included.
    int GetCurrentAmount() const;
    bool ShouldClose() const;
    int GetRemainingAmount() const;
    void OnGemsClick();
    void OnAdClick();

    void OnEnable() override;
    void OnDisable() override;

    CurrencyType currencyType() const { return _currencyType; }
    TopUpMode topUpMode() const { return _topUpMode; }
    int price() const { return _price; }
    int rewardAmountFromGems() const { return _rewardAmountFromGems; }
    int rewardAmountFromAd() const { return _rewardAmountFromAd; }
    bool gemsOfferShown() const;
    bool adOfferShown() const;
    UITopUpResourceItem* mainItem() const { return _mainResourceItem.Get(); }
    UITopUpResourceItem* adItem() const { return _adResourceItem.Get(); }
    UITopUpResourceItem* gemsItem() const { return _gemsResourceItem.Get(); }
    AdFetcher* adFetcher() const { return _resourcesAdFetcher.Get(); }
    std::string gemsAmountText() const;

    static void Reflect(engine::TypeBuilder<UITopUpResourcesRow>& t);

private:
    void OnCurrencyModified(CurrencyType type, int delta);
    // Adds the amount and flies it to its counter; the row, when it still offers it, refreshes its pop-up.
    static void Grant(CurrencyType type, int amount, const char* source, UITopUpResourcesRow* row,
                      const UITopUpResourceItem* from);

    engine::Ref<UITopUpResourceItem> _mainResourceItem;
    engine::Ref<UITopUpResourceItem> _adResourceItem;
    engine::Ref<UITopUpResourceItem> _gemsResourceItem;
    engine::Ref<engine::Text> _gemsAmountLabel;
    engine::Ref<AdFetcher> _resourcesAdFetcher;
    // The two offer buttons, shown only when the remote configuration prices them.
    engine::Ref<engine::SceneObject> _adOffer;
    engine::Ref<engine::SceneObject> _gemsOffer;

    int _price = 0;
    CurrencyType _currencyType = CurrencyType::Meat;
    TopUpMode _topUpMode = TopUpMode::Unlimited;
    int _rewardAmountFromGems = 0;
    int _rewardAmountFromAd = 0;
    int _neededToClose = 0;
    Callback _notEnoughCallback;
    Callback _purchaseCallback;
    bool _subscribed = false;
};

}  // namespace vexa
