/*
 * Shows the player's progress in the Ghouls achievement as a name, a count and a filled bar. All
 * the work happens in Init, which reads the achievement's current status and target afresh, so the
 * display changes only when Init runs again.
 */
#include "game/ui/shop/UIShopSkinsComingSoonItem.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/core/remote/Achievement.h"
#include "game/core/utils/TextFormat.h"
#include "game/progression/achievements/AchievementManager.h"
#include "game/ui/shop/UIShopNumberText.h"

namespace vexa {

// The panel is not needed, as this item offers nothing to click.
void UIShopSkinsComingSoonItem::Init(UIShopPanel&) {
    AchievementManager& achievements = AchievementManager::Instance();
    const Achievement* ghouls = achievements.TryGetAchievement(AchievementType::Ghouls);
    if (ghouls == nullptr) {
        // Without the achievement there is nothing to show. ShowGroup activates an item before its
        // Init, so this hiding takes effect last.
        sceneObject().SetActive(false);
        return;
    }
    const int status = achievements.GetAchievementStatus(AchievementType::Ghouls);
    const int target = ghouls->GetTargetByStatus(status);
    // A status of 30 with a target of 120 fills a quarter of the bar; a target of 0 leaves it
    // empty and avoids dividing by zero.
    if (engine::Image* mask = _progressMask.Get())
        mask->SetFillAmount(target > 0 ? static_cast<float>(status) / static_cast<float>(target) : 0.0f);
    if (engine::Text* text = _progressLable.Get())
        text->SetText(UIShopNumberText::Progress(status) + "/" + UIShopNumberText::Progress(target));
    if (engine::Text* text = _nameLable.Get()) text->SetText(TextFormat::ToUpperInvariant(ghouls->name));
}

std::string UIShopSkinsComingSoonItem::nameText() const {
    const engine::Text* text = _nameLable.Get();
    return text != nullptr ? text->text() : std::string();
}

std::string UIShopSkinsComingSoonItem::progressText() const {
    const engine::Text* text = _progressLable.Get();
    return text != nullptr ? text->text() : std::string();
}

// Reads the fill back from the image, so it gives 0 when no image is set.
float UIShopSkinsComingSoonItem::progressFill() const {
    const engine::Image* mask = _progressMask.Get();
    return mask != nullptr ? mask->fillAmount() : 0.0f;
}

void UIShopSkinsComingSoonItem::Reflect(engine::TypeBuilder<UIShopSkinsComingSoonItem>& t) {
    t.Base<UIShopBaseItem>()
        .Field("_progressMask", &UIShopSkinsComingSoonItem::_progressMask)
        .Field("_nameLable", &UIShopSkinsComingSoonItem::_nameLable)
        .Field("_progressLable", &UIShopSkinsComingSoonItem::_progressLable);
}

namespace {
const engine::TypeRegistrar<UIShopSkinsComingSoonItem> registrar("UIShopSkinsComingSoonItem");
}

}  // namespace vexa
