// `UICurrencyDisplay`: one counter of the currency bar, showing the wallet's count less what is still flying to it;
// icons flying to a row scrolled out of view head for the edge of the bar's visible window.
#pragma once

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/CurrencyDisplay.h"
#include "game/core/config/SpriteRef.h"
#include "game/core/types/CurrencyType.h"

namespace vexa {

class UICurrencyDisplay : public CurrencyDisplay<int> {
public:
    virtual void Init(CurrencyType type, engine::RectTransform* viewportRect);
    // Marks the counter for a redraw on the next frame when `type` is its own.
    void ModifyCurrency(CurrencyType type);
    void Reserve(int amount) override;
    void Refresh() override;
    engine::Vector3 Position() const override { return GetFlyPosition(); }
    engine::Vector3 GetFlyPosition() const;

    CurrencyType Type() const { return type; }
    int reserved() const { return reserve; }
    bool isDirty() const { return dirty; }
    const SpriteRef& iconName() const { return _iconName; }
    const engine::Text* countText() const { return _currencyText.Get(); }

    static void Reflect(engine::TypeBuilder<UICurrencyDisplay>& t);

protected:
    engine::Ref<engine::RectTransform> _viewportRect;
    CurrencyType type = CurrencyType::Meat;

private:
    SpriteRef _iconName;
};

}  // namespace vexa
