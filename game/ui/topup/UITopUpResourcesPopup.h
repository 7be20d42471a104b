// `UITopUpResourcesPopup`: offers missing resources for gems or for a rewarded ad, a row per resource. Unlimited
// (hunts, converters): buy until the caller's close condition holds; limited (a building action's missing
// resources): each row leaves once its resource is there, and the pop-up once no row is left.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/Popup.h"
#include "game/core/types/CurrencyType.h"

namespace engine {
class Template;
}

namespace vexa {

class UITopUpResourcesRow;

class UITopUpResourcesPopup : public Popup {
public:
    using CloseCondition = std::function<bool()>;

    // Unlimited: one row per given type that can be topped up, in the given order.
    void Init(const std::vector<CurrencyType>& resourceTypes, CloseCondition closeCondition);
    // Limited: one row per missing resource that can be topped up, closing when its missing amount has come.
    void Init(const std::map<CurrencyType, int>& resources);

    void Refresh();
    void OnCloseClick() { Hide(true); }
    bool ShouldHide() const;
    void GoToShop();
    // A gem price or an ad reward in the remote configuration. Gems are never offered: buying them for gems
    // would pay out more gems than it costs.
    static bool IsCurrencyInConfig(CurrencyType type);

    std::vector<UITopUpResourcesRow*> ActiveRows() const;

    static void Reflect(engine::TypeBuilder<UITopUpResourcesPopup>& t);

private:
    void CheckRows(int count);
    void RebuildLayout();

    engine::Ref<engine::RectTransform> _content;
    engine::Ref<engine::Template> _rowObject;
    engine::Ref<engine::RectTransform> _layoutGroup;
    std::vector<engine::Ref<UITopUpResourcesRow>> _rows;
    CloseCondition _closeCondition;
};

}  // namespace vexa
