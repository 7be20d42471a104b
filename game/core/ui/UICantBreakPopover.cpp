/*
 * Shows why a hit was refused: the requirement's runtime type picks the quest or the break-power
 * holder, whose label is filled before the bubble is shown and its hide timer started. A further
 * call replaces the running timer, so the delay counts from the last one. Destroying the popover
 * ends the timer as well.
 */
#include "game/core/ui/UICantBreakPopover.h"

#include <string>

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/tween/Tweens.h"
#include "framework/core/CoreServices.h"
#include "framework/ui/UIManager.h"
#include "game/core/world/BreakPowerRequirement.h"
#include "game/core/world/QuestRequirement.h"

namespace vexa {
namespace {

// Fills the first placeholder only, so "LVL {0}" with 7 gives "LVL 7"; a format without one comes
// back unchanged.
std::string Filled(std::string format, int value) {
    const std::size_t at = format.find("{0}");
    if (at != std::string::npos) format.replace(at, 3, std::to_string(value));
    return format;
}

void SetActive(const engine::Ref<engine::SceneObject>& holder, bool active) {
    if (engine::SceneObject* object = holder.Get()) object->SetActive(active);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.Get()) t->SetText(text);
}

}  // namespace

void UICantBreakPopover::SetupAndShow(const engine::Vector3& position, const BreakableObjectRequirement* requirement) {
    // A null requirement makes both casts null, which is handled like an unknown kind.
    const auto* quest = dynamic_cast<const QuestRequirement*>(requirement);
    const auto* breakPower = dynamic_cast<const BreakPowerRequirement*>(requirement);
    SetActive(_holderQuest, quest != nullptr);
    SetActive(_holderBreakPower, breakPower != nullptr);
    if (quest != nullptr) {
        SetText(_labelQuest, Filled(FormatQuest, quest->GetRequirementValue()));
    } else if (breakPower != nullptr) {
        SetText(_labelBreakPower, Filled(FormatBreakPower, breakPower->GetRequirementValue()));
    } else {
        // Leaves before the timer is touched, so a bubble that is already up still hides when its
        // earlier delay runs out.
        return;
    }
    // Each Show lists the bubble with the manager again: one listing, however many refused hits.
    if (UIManager* manager = CoreServices::TryUIManager()) manager->RemovePopover(*this);
    Show(position);
    // Every refused hit keeps the bubble up for the whole delay again.
    _hideDelayTween.Kill();
    // The callback holds a reference it must resolve first, not a raw pointer, so it does nothing
    // if the popover is gone by then.
    const engine::Ref<UICantBreakPopover> self(this);
    _hideDelayTween = engine::Tweens::DelayedCall(
        _hideDelay,
        [self] {
            if (UICantBreakPopover* popover = self.Get()) popover->Hide();
        },
        true);
}

void UICantBreakPopover::OnDestroy() {
    // Killed before the base teardown, so that no pending hide call outlives the popover.
    _hideDelayTween.Kill();
    Popover::OnDestroy();
}

void UICantBreakPopover::Reflect(engine::TypeBuilder<UICantBreakPopover>& t) {
    t.Base<Popover>()
        .Field("_holderQuest", &UICantBreakPopover::_holderQuest)
        .Field("_holderBreakPower", &UICantBreakPopover::_holderBreakPower)
        .Field("_labelQuest", &UICantBreakPopover::_labelQuest)
        .Field("_labelBreakPower", &UICantBreakPopover::_labelBreakPower)
        .Field("_hideDelay", &UICantBreakPopover::_hideDelay);
}

namespace {
const engine::TypeRegistrar<UICantBreakPopover> registrar("UICantBreakPopover");
}

}  // namespace vexa
