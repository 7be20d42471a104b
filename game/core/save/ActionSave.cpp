/*
 * Holds one action's timer values and a paid list that grows on demand. Each method here that
 * changes a field also calls GameProgressMark::Set, which tells the save store about the change.
 */
#include "game/core/save/ActionSave.h"

#include <utility>

#include "engine/reflect/Reflect.h"

namespace vexa {

ActionSave::ActionSave(std::int64_t timestamp, int timeBoost, std::vector<int> resourcesPaid)
    : _timestamp(timestamp), _timeBoost(timeBoost), _resourcesPaid(std::move(resourcesPaid)) {}

void ActionSave::CheckAddMissingListMembers(int index) {
    if (static_cast<int>(_resourcesPaid.size()) >= index + 1) return;
    // With one entry and index 2, the list grows to three and the two new entries are 0.
    _resourcesPaid.resize(static_cast<std::size_t>(index) + 1, 0);
    GameProgressMark::Set();
}

int ActionSave::GetResourcePaidAmount(int index) {
    // Has to precede the cast to size_t, which would turn a negative index into a huge one.
    if (index < 0) return 0;
    CheckAddMissingListMembers(index);
    return _resourcesPaid[static_cast<std::size_t>(index)];
}

void ActionSave::ModifyPaidResource(int index, int amount) {
    if (index < 0) return;
    CheckAddMissingListMembers(index);
    _resourcesPaid[static_cast<std::size_t>(index)] += amount;
    // The padding call marks only when the list grows, so a change to an existing entry needs its
    // own mark.
    GameProgressMark::Set();
}

void ActionSave::CopyFrom(const ActionSave& other) {
    _timestamp = other._timestamp;
    _timeBoost = other._timeBoost;
    _resourcesPaid = other._resourcesPaid;
    GameProgressMark::Set();
}

void ActionSave::Reset() {
    _timestamp = 0;
    _timeBoost = 0;
    _resourcesPaid.clear();
    GameProgressMark::Set();
}

void ActionSave::Reflect(engine::TypeBuilder<ActionSave>& t) {
    t.Field("_timestamp", &ActionSave::_timestamp).Field("_timeBoost", &ActionSave::_timeBoost);
    t.Field("_resourcesPaid", &ActionSave::_resourcesPaid);
}

namespace {
const engine::TypeRegistrar<ActionSave> registrar("ActionSave");
}

}  // namespace vexa
