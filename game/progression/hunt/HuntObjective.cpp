/*
 * Counts the deaths of watched targets and, on reaching the requirement, reports once and stops
 * listening. A derived class chooses the targets by calling Watch from SubscribeListeners, which
 * Init runs before its first check.
 */
#include "game/progression/hunt/HuntObjective.h"

#include <algorithm>

#include "game/actors/targets/Target.h"

namespace vexa {

void HuntObjective::Init(CompletedCallback onComplete) {
    Completed = std::move(onComplete);
    SubscribeListeners();
    CheckCompletion();
}

void HuntObjective::SetProgress(int value) {
    _progress = value;
    Progressed.Raise();
    CheckCompletion();
}

void HuntObjective::CheckCompletion() {
    if (_progress < _requirement) return;
    // Moved out first: the callback may dispose the tracker that holds this objective's callback.
    CompletedCallback completed = std::move(Completed);
    // A moved-from std::function has no specified content, so it is emptied outright; a later
    // check then cannot report again.
    Completed = nullptr;
    if (completed) completed(*this);
    ToggleHelper(false);
    UnsubscribeListeners();
}

void HuntObjective::Dispose() {
    // Cleared so that disposing ends the objective without reporting it as met.
    Completed = nullptr;
    ToggleHelper(false);
    UnsubscribeListeners();
}

void HuntObjective::Watch(Target& target) {
    Target* watched = &target;
    _watched.emplace_back(engine::Ref<Target>(watched),
                          target.Died.Subscribe([this](Target& died) { OnWatchedDied(died); }));
}

void HuntObjective::StopWatching() {
    // Dropping the entries drops their subscriptions with them.
    _watched.clear();
}

void HuntObjective::OnWatchedDied(Target& target) {
    const auto it = std::find_if(_watched.begin(), _watched.end(),
                                 [&target](const auto& entry) { return entry.first.Get() == &target; });
    if (it == _watched.end()) return;
    // Erased before the progress changes, because reaching the requirement clears the whole list
    // and would leave the iterator invalid.
    _watched.erase(it);
    SetProgress(_progress + 1);
}

std::string HuntObjective::GetProgressString() const {
    return std::to_string(_progress) + "/" + std::to_string(_requirement);
}

float HuntObjective::GetProgress() const {
    if (_requirement <= 0) return 1.0f;
    // Three of four gives 0.75. The value is not clamped, so progress beyond the requirement gives
    // more than 1.
    return static_cast<float>(_progress) / static_cast<float>(_requirement);
}

}  // namespace vexa
