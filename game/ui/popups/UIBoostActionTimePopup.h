// `UIBoostActionTimePopup`: the pop-up that shortens a running building action. For now it only takes the action
// and readies its skip button; its ad boost and gem skip come with the pop-up's own screen.
#pragma once

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "framework/ui/Popup.h"

namespace vexa {

class BuildingAction;

class UIBoostActionTimePopup : public Popup {
public:
    void AssignAction(BuildingAction* action) { _action = engine::Ref<BuildingAction>(action); }
    void SetSkipTimeButton() { ++_skipButtonSetups; }

    BuildingAction* action() const { return _action.Get(); }
    int skipButtonSetups() const { return _skipButtonSetups; }

    static void Reflect(engine::TypeBuilder<UIBoostActionTimePopup>& t);

private:
    engine::Ref<BuildingAction> _action;
    int _skipButtonSetups = 0;
};

}  // namespace vexa
