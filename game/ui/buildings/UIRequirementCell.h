// `UIRequirementCell`: one currency of a building action's current requirement in its widget: the amount asked
// (summed over the entries of that currency), green while the player owns enough and red while not.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/config/SpriteRef.h"
#include "game/core/types/CurrencyType.h"

namespace engine {
class Transform;
}

namespace vexa {

class BuildingAction;

class UIRequirementCell : public engine::Component {
public:
    struct SetupInfo {
        BuildingAction* action = nullptr;
        CurrencyType currencyType = CurrencyType::Meat;
        int index = 0;
    };

    static constexpr const char* kProgressFurtherText = "PROGRESS FURTHER";
    static constexpr float kFloatingTextDistance = 150.0f;
    static constexpr float kFloatingTextDuration = 1.0f;

    virtual void Setup(const SetupInfo& info);
    virtual void OnClick();
    virtual void Refresh();
    virtual std::string GetRequirementLabel() const;
    virtual engine::Color GetLabelColor() const;
    virtual int GetRequiredAmount() const;
    // The magnifier: points at a source of the currency, or says that there is none yet.
    void OnClickFocus();

    void OnEnable() override;
    void OnDisable() override;

    engine::Transform* LabelTransform() const;
    BuildingAction* Action() const { return action.Get(); }
    CurrencyType Currency() const { return currencyType; }
    const SpriteRef& iconName() const { return _iconName; }
    const engine::Text* label() const { return _label.Get(); }
    bool focusShown() const { return _focusButton.Get() != nullptr && _focusButton.Get()->activeSelf(); }

    static void Reflect(engine::TypeBuilder<UIRequirementCell>& t);

    engine::Color greenColor{0.35f, 0.85f, 0.2f, 1.0f};
    engine::Color redColor{0.96f, 0.29f, 0.24f, 1.0f};

protected:
    // Points at the closest source, else floats "PROGRESS FURTHER" over the cell.
    void ShowSourceOrRefuse();
    void SetLabel();

    engine::Ref<engine::Text> _label;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::SceneObject> _focusButton;
    engine::Ref<BuildingAction> action;
    CurrencyType currencyType = CurrencyType::Meat;

private:
    void OnCurrencyModified(CurrencyType type, int delta);

    SpriteRef _iconName;
    engine::Subscription _currencyModified;
};

}  // namespace vexa
