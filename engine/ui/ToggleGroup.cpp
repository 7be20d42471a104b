/*
 * Keeps a list of Refs to toggles and switches the others off when one comes on. The loops that
 * query or switch toggles run over the copy made by Toggles(), so a callback that registers or
 * unregisters a toggle does not disturb the loop's iterators. EnsureValidState, run from Start,
 * applies the group's rule to whatever state the toggles begin in.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/reflect/TypeRegistrar.h"
#include "engine/ui/Toggle.h"

namespace engine {

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> out;
    for (const auto& t : toggles_) {
        if (Toggle* toggle = t.Get()) out.push_back(toggle);
    }
    return out;
}

// Joining twice keeps the first position, which matters because GetFirstActiveToggle and
// EnsureValidState favour the earliest entry.
void ToggleGroup::RegisterToggle(Toggle& toggle) {
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return t.IsNull(); });
    for (const auto& t : toggles_) {
        if (t == &toggle) return;
    }
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase_if(toggles_, [&toggle](const Ref<Toggle>& t) { return t.IsNull() || t == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    for (Toggle* t : Toggles()) {
        if (t == &toggle) continue;
        if (sendCallback) {
            t->SetIsOn(false);
        } else {
            t->SetIsOnWithoutNotify(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    for (Toggle* t : Toggles()) {
        if (t->isOn()) return true;
    }
    return false;
}

// Stricter than AnyTogglesOn, which also counts toggles that are on but inactive or disabled.
std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : Toggles()) {
        if (t->isOn() && t->isActiveAndEnabled()) out.push_back(t);
    }
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    const std::vector<Toggle*> on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool allowed = allowSwitchOff_;
    // Raised for the loop so that a toggle asking allowSwitchOff() while it is switched off is
    // told yes; the old value returns afterwards.
    allowSwitchOff_ = true;
    for (Toggle* t : Toggles()) {
        if (sendCallback) {
            t->SetIsOn(false);
        } else {
            t->SetIsOnWithoutNotify(false);
        }
    }
    allowSwitchOff_ = allowed;
}

void ToggleGroup::EnsureValidState() {
    const std::vector<Toggle*> all = Toggles();
    if (!allowSwitchOff_ && !AnyTogglesOn() && !all.empty()) {
        all.front()->SetIsOn(true);
        NotifyToggleOn(*all.front());
    }
    // Only active toggles compete here, but the winner silences the whole group: with A on but
    // inactive and B and C on and active, B stays on while A and C go off.
    const std::vector<Toggle*> on = ActiveToggles();
    if (on.size() > 1) NotifyToggleOn(*on.front());
}

void ToggleGroup::Reflect(TypeBuilder<ToggleGroup>& t) {
    t.Property("allowSwitchOff", &ToggleGroup::allowSwitchOff, &ToggleGroup::SetAllowSwitchOff);
}

namespace {
const TypeRegistrar<ToggleGroup> registrar("ToggleGroup");
}

}  // namespace engine
