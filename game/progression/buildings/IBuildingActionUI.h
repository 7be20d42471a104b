// The widget a building action makes from its template: the action hands itself over once the widget exists. The
// widget classes belong to the interface, above this folder, so the action knows them only as this.
#pragma once

namespace vexa {

class BuildingAction;

class IBuildingActionUI {
public:
    virtual ~IBuildingActionUI() = default;
    virtual void Init(BuildingAction& action) = 0;
};

}  // namespace vexa
