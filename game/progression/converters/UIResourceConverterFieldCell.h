// `UIResourceConverterFieldCell`: the icon and amount of a converter row's input or result.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/loot/Loot.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class UIResourceConverterFieldCell : public engine::Component {
public:
    // The icon of the loot's currency.
    void SetIcon(const Loot& loot);
    void UpdateLabel(int value, const engine::Color& color);

    std::string amountText() const;
    engine::Color amountColor() const;

    static void Reflect(engine::TypeBuilder<UIResourceConverterFieldCell>& t);

private:
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _amountLabel;
};

}  // namespace vexa
