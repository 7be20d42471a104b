// One currency the hunt brought in, on the result panel: its icon and amount, marked and backed as boosted for the
// hunts' own currencies; it follows the wallet while shown, so a pickup landing now still counts.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/core/config/SpriteRef.h"
#include "game/core/types/CurrencyType.h"

namespace engine {
class Image;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine

namespace vexa {

class UIHuntLootCell : public engine::Component {
public:
    void Setup(CurrencyType type, int amount, bool isBoosted);

    CurrencyType Type() const { return _currencyType; }
    int Amount() const { return _amount; }

    void OnDisable() override;
    void OnDestroy() override;

    static void Reflect(engine::TypeBuilder<UIHuntLootCell>& t);

private:
    void OnCurrencyModified(CurrencyType type, int delta);

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _amountLabel;
    engine::Ref<engine::SceneObject> _boostedElement;
    engine::Ref<engine::Image> _bg;
    engine::Color _basicBgColor{1.0f, 1.0f, 1.0f, 1.0f};
    SpriteRef _basicBgSprite;
    engine::Color _boostedBgColor{1.0f, 1.0f, 1.0f, 1.0f};
    SpriteRef _boostedBgSprite;
    CurrencyType _currencyType = CurrencyType::Meat;
    int _amount = 0;
};

}  // namespace vexa
