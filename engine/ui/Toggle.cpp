/*
 * Keeps the on state, its graphic and its group in step. Taps and both public setters go through
 * Set, which stores the state, lets the group rule on it, shows the result and only then raises
 * events. Membership in the group follows enabling: OnEnable registers and OnDisable unregisters.
 */
#include "engine/ui/Toggle.h"

#include "engine/reflect/TypeRegistrar.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetGroup(ToggleGroup* group) {
    // The old group is left before the reference to it is overwritten. A toggle that is not active
    // only stores the new group; OnEnable registers it later.
    if (ToggleGroup* old = group_.Get(); old != nullptr && old != group) old->UnregisterToggle(*this);
    group_ = Ref<ToggleGroup>(group);
    if (group == nullptr || !isActiveAndEnabled()) return;
    group->RegisterToggle(*this);
    if (isOn_) group->NotifyToggleOn(*this);
}

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = Ref<Graphic>(g);
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic_.Get()) g->SetCrossFadeAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::Set(bool on, bool notify) {
    const bool was = isOn_;
    // The new state is stored before the group is asked, so AnyTogglesOn is called with this
    // toggle already switched.
    isOn_ = on;
    ToggleGroup* group = group_.Get();
    if (group != nullptr && group->isActiveAndEnabled() && isActiveAndEnabled()) {
        // Turning the last one off in a group that needs one on leaves it on.
        if (isOn_ || (!group->AnyTogglesOn() && !group->allowSwitchOff())) {
            isOn_ = true;
            group->NotifyToggleOn(*this, notify);
        }
    }
    ShowGraphic();
    // Compared after the group has ruled, so a toggle forced back on raises nothing.
    if (!notify || isOn_ == was) return;
    onValueChangedCalls_.Invoke(isOn_ ? 1.0f : 0.0f);
    onValueChanged.Raise(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    ShowGraphic();
    if (ToggleGroup* group = group_.Get()) {
        group->RegisterToggle(*this);
        // False for notify, as enabling restores a state rather than changing it.
        if (isOn_ && group->isActiveAndEnabled()) group->NotifyToggleOn(*this, false);
    }
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* group = group_.Get()) group->UnregisterToggle(*this);
}

void Toggle::Reflect(TypeBuilder<Toggle>& t) {
    t.Base<Selectable>();
    t.Field("isOn", &Toggle::isOn_)
        .Field("group", &Toggle::group_)
        .Field("graphic", &Toggle::graphic_)
        .Field("onValueChanged", &Toggle::onValueChangedCalls_);
}

namespace {
const TypeRegistrar<Toggle> registrar("Toggle");
}

}  // namespace engine
