#include "game/ui/lootboxes/UILootBoxPopover.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "framework/save/Save.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/LootDatabase.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/publishing/AnalyticsEvents.h"
#include "game/core/remote/Remote.h"
#include "game/core/services/The.h"
#include "game/core/utils/GameUtils.h"
#include "game/ui/topup/AdFetcher.h"

namespace vexa {

void UILootBoxPopover::SetupAndShow(const engine::Vector3& position, CurrencyType type, int amount,
                                    std::function<void()> onWatchedAd) {
    _rewardType = type;
    _rewardAmountValue = amount;
    GameResources* resources = The::TryResources();
    const LootDatabase* loot = resources != nullptr ? resources->LootDatabase() : nullptr;
    _iconName = loot != nullptr ? loot->GetResourceIcon(type) : SpriteRef();
    if (engine::Text* label = _rewardAmount.Get()) label->SetText(rewardText());
    _onWatchedAd = std::move(onWatchedAd);
    if (AdFetcher* fetcher = _adFetcher.Get()) fetcher->Init(AdResourcesId());
    Show(position);
}

std::string UILootBoxPopover::rewardText() const {
    return std::string(RewardPrefix) + std::to_string(_rewardAmountValue);
}

std::string UILootBoxPopover::AdResourcesId() const {
    return Remote::GetResourceRewardedId(_rewardType);
}

void UILootBoxPopover::OnAdReward() {
    AdFetcher* fetcher = _adFetcher.Get();
    // One ad at a time: a second press while it plays would pay one view twice.
    if (fetcher == nullptr || _watching) return;
    if (!fetcher->CheckState()) {
        fetcher->OnTryToInvokeButton();
        return;
    }
    _watching = true;
    // The ad ends frames later, perhaps after the bubble offers another box: what was offered is what is paid, and
    // only the box that offered it pauses.
    const CurrencyType type = _rewardType;
    const int amount = _rewardAmountValue;
    const std::string placement = AdResourcesId();
    std::function<void()> onWatched = _onWatchedAd;
    const engine::Ref<UILootBoxPopover> self(this);
    auto answered = std::make_shared<bool>(false);
    fetcher->WatchAd([self, type, amount, placement, onWatched, answered](bool watched) {
        // An ad network that answers twice still pays once.
        if (*answered) return;
        *answered = true;
        UILootBoxPopover* popover = self.Get();
        if (popover != nullptr) popover->_watching = false;
        if (!watched) return;
        const engine::Image* icon = popover != nullptr ? popover->_icon.Get() : nullptr;
        Grant(type, amount, placement, icon != nullptr ? icon->transform().position() : engine::Vector3(0.0f));
        if (onWatched) onWatched();
    });
}

void UILootBoxPopover::Grant(CurrencyType type, int amount, const std::string& source, const engine::Vector3& from) {
    AnalyticsEvents::LogCurrencyModified(type, amount, source);
    Currencies::ModifyCurrency(type, amount);
    // A watched ad cannot be watched back: the reward goes to disk now rather than at the next autosave.
    if (auto saved = Save::Instance().ForceSaveToDisk(); !saved)
        engine::Log::Error("UILootBoxPopover: the loot-box reward could not be saved: " + saved.error().message);
    GameUtils::SpawnUICurrency(type, from, amount);
}

void UILootBoxPopover::Reflect(engine::TypeBuilder<UILootBoxPopover>& t) {
    t.Base<Popover>()
        .Field("_icon", &UILootBoxPopover::_icon)
        .Field("_rewardAmount", &UILootBoxPopover::_rewardAmount)
        .Field("_adFetcher", &UILootBoxPopover::_adFetcher)
        .Method("OnAdReward", &UILootBoxPopover::OnAdReward);
}

namespace {
const engine::TypeRegistrar<UILootBoxPopover> registrar("UILootBoxPopover");
}

}  // namespace vexa
