// `UIInfoTabButton`: one tab of the info panel, with its active, inactive and locked looks; a click selects its tab.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/ui/info/UIInfoPanelState.h"

namespace vexa {

class UIInfoPanel;

class UIInfoTabButton : public engine::Component {
public:
    void Init(UIInfoPanel* panel);
    // Selects the tab even while it shows its locked look: the panel decides what a locked tab shows.
    void OnClicked();
    void SetLocked(bool locked);
    // Ignored while locked.
    void SetActive(bool active);

    bool isLocked() const { return _isLocked; }
    UIInfoPanelState state() const { return _state; }

    static void Reflect(engine::TypeBuilder<UIInfoTabButton>& t);

private:
    UIInfoPanelState _state = UIInfoPanelState::Fennik;
    engine::Ref<engine::SceneObject> _activeState;
    engine::Ref<engine::SceneObject> _inactiveState;
    engine::Ref<engine::SceneObject> _lockedState;
    engine::Ref<UIInfoPanel> _panel;
    bool _isLocked = false;
};

}  // namespace vexa
