// `UIShopCurrencyDisplay`: one of the shop's own counters (meat, mutagen, gems), which the currency bought or
// claimed in the shop flies to: the wallet's spendable count, short form ("1.5K").
#pragma once

#include "engine/reflect/TypeBuilderFwd.h"
#include "framework/ui/CurrencyDisplay.h"
#include "game/core/config/SpriteRef.h"
#include "game/core/types/CurrencyType.h"

namespace vexa {

class UIShopCurrencyDisplay : public CurrencyDisplay<int> {
public:
    virtual void Init(CurrencyType currencyType);
    void Reserve(int amount) override;
    // A landed icon gives back what was held for it, so the counter cannot under-report for good.
    void Release(int value, bool animate = false) override;
    void Refresh() override;
    void MarkDirty() { dirty = true; }

    CurrencyType Type() const { return type; }
    const SpriteRef& iconName() const { return _iconName; }
    const engine::Text* countText() const { return _currencyText.Get(); }

    static void Reflect(engine::TypeBuilder<UIShopCurrencyDisplay>& t);

    CurrencyType type = CurrencyType::Meat;

private:
    SpriteRef _iconName;
};

}  // namespace vexa
