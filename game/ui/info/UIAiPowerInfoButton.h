// `UIAiPowerInfoButton`: a type tab of the AI-power panel: locked until that AI power is owned, selected while its
// type is shown.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Button.h"
#include "framework/ui/buttons/UIButtonAnimSound.h"
#include "game/core/types/AiPowerType.h"

namespace vexa {

class UIAiPowerInfoButton : public engine::Component {
public:
    void Init(std::function<void()> onClick, AiPowerType selectedType);
    // The lock is not consulted: a locked tab toggled off becomes interactable, its locked look still shown.
    void ToggleButton(bool active);
    void OnClick();

    AiPowerType aiPowerType() const { return _aiPowerType; }
    bool selectedShown() const { return Shown(_selectedState); }
    bool unselectedShown() const { return Shown(_unselectedState); }
    bool lockedShown() const { return Shown(_lockedState); }
    bool interactable() const;

    static void Reflect(engine::TypeBuilder<UIAiPowerInfoButton>& t);

private:
    static bool Shown(const engine::Ref<engine::SceneObject>& look);

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::SceneObject> _selectedState;
    engine::Ref<engine::SceneObject> _unselectedState;
    engine::Ref<engine::SceneObject> _lockedState;
    engine::Ref<UIButtonAnimSound> _animSound;
    AiPowerType _aiPowerType = AiPowerType::Green;
    std::function<void()> _onClick;
};

}  // namespace vexa
