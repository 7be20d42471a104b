// `UICurrencies`: the currency bar. One row per owned currency (the first few while collapsed, all while expanded)
// in order of the latest gain, fixed counters beside them, and a drawing order taken from the screen on top.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/ui/ICurrenciesHandler.h"
#include "game/core/types/CurrencyType.h"
#include "game/ui/currencies/UICurrencyDisplay.h"
#include "game/ui/currencies/UIResourceExpandButton.h"

namespace engine {
class Template;
}

namespace vexa {

class UICurrencies : public engine::Component, public ICurrenciesHandler {
public:
    // The rows' order on every start of the game.
    static const std::vector<CurrencyType>& StartOrder();

    void Init() override;
    void Push(const ICurrenciesSettingsProvider& provider) override;
    void Pop() override;
    engine::Transform* Transform() const override { return &transform(); }
    engine::Component* FindCurrencyDisplay(std::type_index enumType, int value) const override;

    void OnEnable() override;
    void OnDisable() override;

    void OnExpandButtonClick();
    bool Expanded() const;
    static bool HasCurrency(CurrencyType type);
    int GetOwnedCurrencyCount() const;
    // The viewport height showing min(clamp, activeCount) rows of the holder.
    float GetScrollHeight(int clamp, int activeCount) const;

    UICurrencyDisplay* Display(CurrencyType type) const;
    const std::vector<CurrencyType>& dynamicDisplayableCurrencies() const { return _dynamicDisplayableCurrencies; }
    int sortingOrder() const;
    UIResourceExpandButton* expandButton() const { return _expandButton.Get(); }
    bool scrollEnabled() const { return _scrollRect.Get() != nullptr && _scrollRect.Get()->enabled(); }

    static void Reflect(engine::TypeBuilder<UICurrencies>& t);

private:
    void CreateDisplays();
    void RefreshDisplayList();
    void RefreshExpandButton();
    void ApplySettings(const ICurrenciesSettings* settings);
    void OnCurrencyModified(CurrencyType type, int delta);
    bool ShouldBeFirst(const UICurrencyDisplay& display, int delta) const;

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::Template> _currencyDisplayTemplate;
    engine::Ref<engine::RectTransform> _currencyDisplayHolder;
    engine::Ref<UIResourceExpandButton> _expandButton;
    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Ref<engine::RectTransform> _scrollViewport;
    engine::Ref<engine::VerticalLayoutGroup> _scrollLayout;
    std::map<CurrencyType, engine::Ref<UICurrencyDisplay>> _staticDisplayMap;

    std::vector<std::shared_ptr<const ICurrenciesSettings>> _currenciesSettingsStack;
    std::map<CurrencyType, engine::Ref<UICurrencyDisplay>> _displaysMap;
    std::vector<CurrencyType> _dynamicDisplayableCurrencies;
    // Expanded state when the save store has no record (a scene without a save).
    bool _expandedFallback = false;
    // The rows' set, order or the list's mode changed since the last layout.
    bool _layoutStale = true;
    engine::Subscription _currencyModified;
};

}  // namespace vexa
