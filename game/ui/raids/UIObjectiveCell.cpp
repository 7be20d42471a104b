/*
 * Binds a row to one objective and redraws it whenever that objective raises Progressed. Setup
 * drops the old binding, stores the new one and subscribes; OnDestroy unsubscribes. Reads of the
 * objective after Setup go through LiveObjective, because the stored raw pointer alone cannot tell
 * whether a scene-part objective still exists.
 */
#include "game/ui/raids/UIObjectiveCell.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/actors/camera/CameraShortcuts.h"
#include "game/core/config/SpriteRefs.h"
#include "game/progression/hunt/IObjective.h"

namespace vexa {

void UIObjectiveCell::Setup(IObjective& objective) {
    // A row can be set up again: without this the former objective would keep calling
    // UpdateProgress, and the same objective passed twice would be subscribed twice.
    Unsubscribe();
    _objective = &objective;
    // A cross-cast from the interface: it gives null when the objective is a plain object rather
    // than a component, and then there is no reference to watch.
    auto* component = dynamic_cast<engine::Component*>(&objective);
    _objectiveIsComponent = component != nullptr;
    _objectiveComponent = engine::Ref<engine::Component>(component);
    if (engine::Image* icon = _icon.Get()) icon->SetSprite(SpriteRefs::Resolve(objective.GetIcon()));
    const bool revealable = objective.GetRevealTarget() != nullptr;
    if (engine::SceneObject* glass = _magnifyingGlass.Get()) glass->SetActive(revealable);
    if (engine::Button* button = _button.Get()) button->SetInteractable(revealable);
    objective.Progressed.Add(this, &UIObjectiveCell::UpdateProgress);
    // Subscribing draws nothing by itself, so the current state is drawn here.
    UpdateProgress();
}

IObjective* UIObjectiveCell::LiveObjective() const {
    // The flag tells two kinds of null reference apart: an objective that never was a component is
    // still returned, one that was and has been destroyed is not.
    if (_objectiveIsComponent && _objectiveComponent.Get() == nullptr) return nullptr;
    return _objective;
}

void UIObjectiveCell::UpdateProgress() {
    IObjective* objective = LiveObjective();
    if (objective == nullptr) return;
    const bool done = objective->IsCompleted();
    if (engine::SceneObject* holder = _progressHolder.Get()) holder->SetActive(!done);
    if (engine::SceneObject* check = _checkmark.Get()) check->SetActive(done);
    // A finished objective needs no text or fill, as their holder has just been hidden; they keep
    // their last values.
    if (done) return;
    if (engine::Text* text = _progressText.Get()) text->SetText(objective->GetProgressString());
    if (engine::Image* fill = _progressFill.Get()) fill->SetFillAmount(objective->GetProgress());
}

void UIObjectiveCell::OnClick() {
    IObjective* objective = LiveObjective();
    if (objective == nullptr) return;
    // The target is asked for at the tap, not remembered from Setup, so one that has become null
    // since then simply does nothing.
    if (engine::Transform* target = objective->GetRevealTarget()) CameraShortcuts::Reveal(target, kRevealStay);
}

void UIObjectiveCell::OnDestroy() {
    Unsubscribe();
}

void UIObjectiveCell::Unsubscribe() {
    // Has to run before the fields below are cleared, because LiveObjective reads them to find
    // what to unsubscribe from.
    if (IObjective* objective = LiveObjective()) objective->Progressed.Remove(this, &UIObjectiveCell::UpdateProgress);
    _objective = nullptr;
    _objectiveComponent = nullptr;
    _objectiveIsComponent = false;
}

void UIObjectiveCell::Reflect(engine::TypeBuilder<UIObjectiveCell>& t) {
    t.Field("_icon", &UIObjectiveCell::_icon)
        .Field("_progressHolder", &UIObjectiveCell::_progressHolder)
        .Field("_progressText", &UIObjectiveCell::_progressText)
        .Field("_progressFill", &UIObjectiveCell::_progressFill)
        .Field("_checkmark", &UIObjectiveCell::_checkmark)
        .Field("_magnifyingGlass", &UIObjectiveCell::_magnifyingGlass)
        .Field("_button", &UIObjectiveCell::_button);
    t.Method("OnClick", &UIObjectiveCell::OnClick);
}

namespace {
const engine::TypeRegistrar<UIObjectiveCell> registrar("UIObjectiveCell");
}

}  // namespace vexa
