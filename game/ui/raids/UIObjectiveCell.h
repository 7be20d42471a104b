// One objective row of the raid's and the hunt's objective displays: its icon, its progress text and fill or a
// checkmark once done, and a magnifier that shows where it is when the objective offers a place.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace vexa {

class IObjective;

class UIObjectiveCell : public engine::Component {
public:
    static constexpr float kRevealStay = 1.5f;

    void Setup(IObjective& objective);
    void UpdateProgress();
    void OnClick();

    void OnDestroy() override;

    IObjective* Objective() const { return _objective; }

    static void Reflect(engine::TypeBuilder<UIObjectiveCell>& t);

private:
    void Unsubscribe();
    // Null once a scene-part objective is gone.
    IObjective* LiveObjective() const;

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::SceneObject> _progressHolder;
    engine::Ref<engine::Text> _progressText;
    engine::Ref<engine::Image> _progressFill;
    engine::Ref<engine::SceneObject> _checkmark;
    engine::Ref<engine::SceneObject> _magnifyingGlass;
    engine::Ref<engine::Button> _button;
    IObjective* _objective = nullptr;
    // A raid objective is a scene part that can go first (a failed encounter makes fresh stages): the row then
    // neither reads it nor unsubscribes from it.
    engine::Ref<engine::Component> _objectiveComponent;
    bool _objectiveIsComponent = false;
};

}  // namespace vexa
