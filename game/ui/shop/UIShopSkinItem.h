// `UIShopSkinItem`: a locked achievement skin on the shop's skins tab: the achievement's progress or, once it is
// reached, a claim button that unlocks the skin and grants its rewards.
#pragma once

#include <map>
#include <string>

#include "engine/content/Template.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/save/RecordRef.h"
#include "game/core/config/SkinData.h"
#include "game/core/config/SpriteRef.h"
#include "game/core/remote/SkinSettings.h"
#include "game/core/types/CurrencyType.h"
#include "game/ui/shop/UIShopBaseItem.h"

namespace vexa {

class SkinSave;
class UIShopCurrencyDisplay;
class UIShopOfferRewardItem;
class VirtualPlayerSkinSwitcher;
struct Achievement;

// Setup must come before anything else, since the lock check, the achievement lookup and the
// rewards all rest on the data it copies. Init may then follow any number of times.
class UIShopSkinItem : public UIShopBaseItem {
public:
    using CurrencyDisplays = std::map<CurrencyType, UIShopCurrencyDisplay*>;

    // Copies all three arguments, but the counters inside the map remain plain pointers. Meant for
    // one call per item, as it adds reward icons and removes none.
    void Setup(const SkinData& skinData, const SkinSettings& skinSettings, const CurrencyDisplays& currencyDisplays);
    void Init(UIShopPanel& shopPanel) override;
    // Shown only while its skin is locked.
    void SetActive(bool active) override;
    // Rereads the achievement's status, so it must be called again after progress changes; nothing
    // here listens for that.
    void RefreshSkinItem();
    void OnClaimButtonClicked();
    // Does not check the lock or the achievement itself: OnClaimButtonClicked does so before
    // calling. False grants nothing.
    void ClaimRewards(bool success);

    SkinType Skin() const { return _skinData.SkinType(); }
    bool claimable() const;
    bool claimButtonShown() const;
    bool progressShown() const;
    std::string titleText() const;
    std::string achievementText() const;
    std::string progressText() const;
    float progressFill() const;
    const SpriteRef& background() const { return _background; }
    VirtualPlayerSkinSwitcher* preview() const { return _fennikModel.Get(); }
    const std::map<CurrencyType, engine::Ref<UIShopOfferRewardItem>>& rewardItems() const { return _rewardItems; }

    static void Reflect(engine::TypeBuilder<UIShopSkinItem>& t);

private:
    // Null if the manager has no achievement of the skin's type.
    const Achievement* FindAchievement() const;
    bool Locked() const;

    engine::Ref<engine::Text> _titleText;
    engine::Ref<VirtualPlayerSkinSwitcher> _fennikModel;
    engine::Ref<engine::SceneObject> _backgroundImage;
    engine::Ref<engine::SceneObject> _claimButton;
    engine::Ref<engine::SceneObject> _progressItem;
    engine::Ref<engine::Text> _achievementText;
    engine::Ref<engine::Text> _progressText;
    engine::Ref<engine::Image> _progressImage;
    engine::Ref<engine::RectTransform> _rewardContainer;
    engine::Ref<engine::Template> _rewardItemTemplate;
    SkinData _skinData;
    SkinSettings _skinSettings;
    // Not owned: the counters must outlive this item's use of them.
    CurrencyDisplays _currencyDisplays;
    // The created icons by currency, which also give the flying rewards their starting points.
    std::map<CurrencyType, engine::Ref<UIShopOfferRewardItem>> _rewardItems;
    RecordRef<SkinSave> _save;
    // Empty until the first Init; a claim then skips refreshing the tab.
    engine::Ref<UIShopPanel> _shopPanel;
    SpriteRef _background;
};

}  // namespace vexa
