// `UILootBoxPopover`: the bubble over a loot box: the currency and amount it gives and the button that plays the
// rewarded ad for it.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/Popover.h"
#include "game/core/config/SpriteRef.h"
#include "game/core/types/CurrencyType.h"

namespace vexa {

class AdFetcher;

class UILootBoxPopover : public Popover {
public:
    static constexpr const char* RewardPrefix = "GET +";

    void SetupAndShow(const engine::Vector3& position, CurrencyType type, int amount,
                      std::function<void()> onWatchedAd);
    // The ad button's press. The reward is granted once, only for an ad watched to its end; the wallet reaches the
    // disk in the same flush as every other record, so a crash right after the ad cannot lose it.
    void OnAdReward();

    std::string AdResourcesId() const;
    CurrencyType rewardType() const { return _rewardType; }
    int rewardAmountValue() const { return _rewardAmountValue; }
    const SpriteRef& iconName() const { return _iconName; }
    std::string rewardText() const;
    // Whether an ad it asked for has not answered yet.
    bool IsWatching() const { return _watching; }

    static void Reflect(engine::TypeBuilder<UILootBoxPopover>& t);

private:
    static void Grant(CurrencyType type, int amount, const std::string& source, const engine::Vector3& from);

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _rewardAmount;
    engine::Ref<AdFetcher> _adFetcher;
    std::function<void()> _onWatchedAd;
    CurrencyType _rewardType = CurrencyType::Meat;
    int _rewardAmountValue = 0;
    SpriteRef _iconName;
    bool _watching = false;
};

}  // namespace vexa
