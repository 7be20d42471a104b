/*
 * Holds one list of running show and hide animations, shared by all interface elements. Transition
 * in the header adds each animated one through TrackTransition, and AnyTransitionRunning drops the
 * finished ones before it answers.
 */
#include "framework/ui/ElementBehaviour.h"

#include <vector>

#include "engine/core/ProcessState.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {
namespace {
// Handles read inactive once their tween is gone, however it went (completed, killed, its target destroyed).
std::vector<engine::Tween>& Transitions() {
    static std::vector<engine::Tween> transitions;
    return transitions;
}
const engine::ProcessReset reset{[] { ElementBehaviour::ResetForTests(); }};
}  // namespace

// A pure virtual destructor still needs a body, because derived destructors call it.
ElementBehaviour::~ElementBehaviour() = default;

bool ElementBehaviour::AnyTransitionRunning() {
    auto& all = Transitions();
    std::erase_if(all, [](const engine::Tween& t) { return !t.IsActive() || t.IsComplete(); });
    return !all.empty();
}

void ElementBehaviour::ResetForTests() {
    Transitions().clear();
}

void ElementBehaviour::TrackTransition(const engine::Tween& animation) {
    if (!animation.IsActive()) return;
    auto& all = Transitions();
    // Pruned here as well, so the list stays short even when nobody asks AnyTransitionRunning.
    std::erase_if(all, [](const engine::Tween& t) { return !t.IsActive() || t.IsComplete(); });
    all.push_back(animation);
}

void ElementBehaviour::Reflect(engine::TypeBuilder<ElementBehaviour>&) {}

namespace {
const engine::TypeRegistrar<ElementBehaviour> registrar("ElementBehaviour");
}

}  // namespace vexa
