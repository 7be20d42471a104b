// `UIQuestRequirementCell`: one resource the current quest still needs: its icon and the amount, or a checkmark once
// nothing is missing; a tap asks where to find it.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/config/SpriteRef.h"
#include "game/core/types/CurrencyType.h"

namespace vexa {

class UIQuestRequirementCell : public engine::Component {
public:
    // A tap on a missing resource: whoever shows the closest source of a currency follows it.
    static engine::Event<CurrencyType> SourceRequested;

    void Setup(CurrencyType currency);
    void UpdateRequirementAmount(int amount);
    void OnClick();

    CurrencyType currency() const { return _currency; }
    const SpriteRef& iconName() const { return _iconName; }
    std::string countText() const;
    bool countShown() const;
    bool checkmarkShown() const;
    bool magnifierShown() const;
    bool interactable() const;

    static void Reflect(engine::TypeBuilder<UIQuestRequirementCell>& t);

private:
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _countLabel;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::SceneObject> _magnifyingGlass;
    engine::Ref<engine::SceneObject> _checkmark;
    CurrencyType _currency = CurrencyType::Meat;
    SpriteRef _iconName;
};

}  // namespace vexa
