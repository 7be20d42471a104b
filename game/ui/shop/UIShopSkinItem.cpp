/*
 * Shows one skin that an achievement unlocks and pays out its rewards on a claim. The panel calls
 * Setup once to copy the data and create the reward icons, then Init each time the Skins tab is
 * shown; both end in RefreshSkinItem, which picks between the claim button and the progress
 * display. A claim records the unlock, grants the rewards, and has the panel show the tab again.
 * The saved unlock decides visibility: SetActive consults Locked, so a claimed skin stays hidden
 * on later visits.
 */
#include "game/ui/shop/UIShopSkinItem.h"

#include "engine/content/Instantiate.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/save/Save.h"
#include "game/actors/player/VirtualPlayerSkinSwitcher.h"
#include "game/core/config/ConfigLookup.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/publishing/AnalyticsEvents.h"
#include "game/core/remote/Achievement.h"
#include "game/core/save/SkinSave.h"
#include "game/core/utils/GameUtils.h"
#include "game/core/utils/TextFormat.h"
#include "game/progression/achievements/AchievementManager.h"
#include "game/ui/shop/UIShopCurrencyDisplay.h"
#include "game/ui/shop/UIShopNumberText.h"
#include "game/ui/shop/UIShopOfferRewardItem.h"
#include "game/ui/shop/UIShopPanel.h"

namespace vexa {

namespace {

std::string TextOf(const engine::Ref<engine::Text>& ref) {
    const engine::Text* text = ref.Get();
    return text != nullptr ? text->text() : std::string();
}

bool Shown(const engine::Ref<engine::SceneObject>& ref) {
    const engine::SceneObject* object = ref.Get();
    return object != nullptr && object->activeSelf();
}

void SetShown(const engine::Ref<engine::SceneObject>& ref, bool shown) {
    if (engine::SceneObject* object = ref.Get()) object->SetActive(shown);
}

// Changes only ASCII letters and does not depend on the locale, so the analytics names come out
// the same on every device.
std::string ToLower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace

void UIShopSkinItem::Setup(const SkinData& skinData, const SkinSettings& skinSettings,
                           const CurrencyDisplays& currencyDisplays) {
    _skinData = skinData;
    _skinSettings = skinSettings;
    _currencyDisplays = currencyDisplays;
    _save = Save::Instance().GetData<SkinSave>();
    const engine::Template* rewardTemplate = _rewardItemTemplate.Get();
    for (const std::vector<int>& reward : _skinSettings.rewards) {
        // A reward is a pair of currency number and amount. Entries with fewer than two numbers
        // are skipped, here and again in ClaimRewards, since reading them would run past the end.
        if (reward.size() < 2 || rewardTemplate == nullptr) continue;
        const auto type = static_cast<CurrencyType>(reward[0]);
        // A reward no shop counter can show is neither shown nor granted.
        if (!_currencyDisplays.contains(type) || _rewardItems.contains(type)) continue;
        engine::SceneObject* clone = engine::Instantiate(*rewardTemplate, _rewardContainer.Get());
        auto* item = clone != nullptr ? clone->GetComponent<UIShopOfferRewardItem>() : nullptr;
        if (item == nullptr) continue;
        item->Setup(type, reward[1]);
        // Being in this map also marks the currency as grantable: ClaimRewards passes over any
        // reward whose currency has no entry.
        _rewardItems.emplace(type, engine::Ref<UIShopOfferRewardItem>(item));
    }
    RefreshSkinItem();
}

// Runs on each showing of the tab, so it only overwrites values and creates nothing.
void UIShopSkinItem::Init(UIShopPanel& shopPanel) {
    _shopPanel = engine::Ref<UIShopPanel>(&shopPanel);
    if (engine::Text* text = _titleText.Get()) text->SetText(_skinData.SkinName());
    _background = _skinData.SkinBackground();
    if (VirtualPlayerSkinSwitcher* preview = _fennikModel.Get()) preview->SetSkin(_skinData);
    RefreshSkinItem();
}

bool UIShopSkinItem::Locked() const {
    // Skins obtained in any other way count as not locked, which keeps them off this tab
    // altogether.
    if (_skinData.SkinObtainingWay() != SkinData::ObtainingWay::Achievement) return false;
    const SkinSave* save = _save.Get();
    // Without a save record the skin counts as locked, so the item can still be shown.
    return save == nullptr || !save->IsSkinUnlocked(_skinData.SkinType());
}

void UIShopSkinItem::SetActive(bool active) {
    // A request to show is only granted while the skin is locked; a request to hide always goes
    // through.
    UIShopBaseItem::SetActive(active && Locked());
}

const Achievement* UIShopSkinItem::FindAchievement() const {
    return AchievementManager::Instance().TryGetAchievement(_skinData.AchievementType());
}

bool UIShopSkinItem::claimable() const {
    const Achievement* achievement = FindAchievement();
    if (achievement == nullptr) return false;
    const int status = AchievementManager::Instance().GetAchievementStatus(achievement->type);
    // The target depends on the status reached so far, so both have to be read together. With a
    // status of 10 and a target of 10 the skin can be claimed; with 9 it cannot.
    const int target = achievement->GetTargetByStatus(status);
    // An achievement without targets has nothing to reach.
    return target > 0 && status >= target;
}

void UIShopSkinItem::RefreshSkinItem() {
    const Achievement* achievement = FindAchievement();
    // With no achievement found, the button and progress display keep whatever state they had.
    if (achievement == nullptr) return;
    const bool canClaim = claimable();
    SetShown(_claimButton, canClaim);
    SetShown(_progressItem, !canClaim);
    // The progress display is hidden now, so its texts and fill are left as they are.
    if (canClaim) return;
    const int status = AchievementManager::Instance().GetAchievementStatus(achievement->type);
    const int target = achievement->GetTargetByStatus(status);
    if (engine::Text* text = _achievementText.Get()) text->SetText(TextFormat::ToUpperInvariant(achievement->name));
    if (engine::Text* text = _progressText.Get())
        text->SetText(UIShopNumberText::Progress(status) + "/" + UIShopNumberText::Progress(target));
    // A claimable item has already returned, so a positive target is above the status here and the
    // fill stays below 1: 40 of 100 gives 0.4. A target of 0 gives an empty bar instead of a
    // division by zero.
    if (engine::Image* fill = _progressImage.Get())
        fill->SetFillAmount(target > 0 ? static_cast<float>(status) / static_cast<float>(target) : 0.0f);
}

void UIShopSkinItem::OnClaimButtonClicked() {
    // A second tap before the item hides must not grant twice.
    if (!Locked() || !claimable()) return;
    // The unlock is written before the rewards are added, so the flush that stores the rewards stores the unlock
    // too: a restart in between must not offer the rewards again.
    if (SkinSave* save = _save.Get()) {
        save->SetSkinUnlocked(_skinData.SkinType());
        Save::Instance().SaveData<SkinSave>();
    }
    ClaimRewards(true);
    AnalyticsEvents::LogSkinUnlocked(_skinData.SkinType());
    // Calls the base directly to hide the item whatever Locked says, and also when no panel was
    // there to refresh the tab.
    UIShopBaseItem::SetActive(false);
}

void UIShopSkinItem::ClaimRewards(bool success) {
    if (!success) return;
    // Names the origin of the currency for analytics: a skin with the enum name Knight would give
    // "claimed_skin_knight".
    const std::string source = "claimed_skin_" + ToLower(ConfigLookup::EnumName(_skinData.SkinType()));
    for (const std::vector<int>& reward : _skinSettings.rewards) {
        if (reward.size() < 2) continue;
        const auto type = static_cast<CurrencyType>(reward[0]);
        const int amount = reward[1];
        auto display = _currencyDisplays.find(type);
        auto icon = _rewardItems.find(type);
        if (display == _currencyDisplays.end() || icon == _rewardItems.end()) continue;
        AnalyticsEvents::LogCurrencyModified(type, amount, source);
        // Gems are reported twice on purpose of the two events: once as a currency change and once
        // as hard currency.
        if (type == CurrencyType::Gem) AnalyticsEvents::LogHardCurrencyModified(amount, source);
        Currencies::ModifyCurrency(type, amount, true);
        const UIShopOfferRewardItem* from = icon->second.Get();
        // The currency flies from its reward icon, or from the item itself if the icon no longer
        // resolves, to the panel's counter.
        GameUtils::SpawnUICurrency(type, from != nullptr ? from->OfferPosition() : transform().position(),
                                   display->second, amount, {}, true);
    }
    // Comes after the loop, because showing the tab again runs SetActive and Init on the skin
    // items, this one included, and hides it once its skin is unlocked.
    if (UIShopPanel* panel = _shopPanel.Get()) panel->SetState(UIShopPanel::ShopState::Skins);
}

bool UIShopSkinItem::claimButtonShown() const {
    return Shown(_claimButton);
}

bool UIShopSkinItem::progressShown() const {
    return Shown(_progressItem);
}

std::string UIShopSkinItem::titleText() const {
    return TextOf(_titleText);
}

std::string UIShopSkinItem::achievementText() const {
    return TextOf(_achievementText);
}

std::string UIShopSkinItem::progressText() const {
    return TextOf(_progressText);
}

float UIShopSkinItem::progressFill() const {
    const engine::Image* fill = _progressImage.Get();
    return fill != nullptr ? fill->fillAmount() : 0.0f;
}

void UIShopSkinItem::Reflect(engine::TypeBuilder<UIShopSkinItem>& t) {
    t.Base<UIShopBaseItem>()
        .Field("_titleText", &UIShopSkinItem::_titleText)
        .Field("_fennikModel", &UIShopSkinItem::_fennikModel)
        .Field("_backgroundImage", &UIShopSkinItem::_backgroundImage)
        .Field("_claimButton", &UIShopSkinItem::_claimButton)
        .Field("_progressItem", &UIShopSkinItem::_progressItem)
        .Field("_achievementText", &UIShopSkinItem::_achievementText)
        .Field("_progressText", &UIShopSkinItem::_progressText)
        .Field("_progressImage", &UIShopSkinItem::_progressImage)
        .Field("_rewardContainer", &UIShopSkinItem::_rewardContainer)
        .Field("_rewardItemTemplate", &UIShopSkinItem::_rewardItemTemplate)
        .Method("OnClaimButtonClicked", &UIShopSkinItem::OnClaimButtonClicked);
}

namespace {
// Constructed during static initialization, which registers the type under this name.
const engine::TypeRegistrar<UIShopSkinItem> registrar("UIShopSkinItem");
}

}  // namespace vexa
