// `ActionSave`: the state of one building action, kept in its building's record under the action's uid:
// when its timer started, how many seconds it was shortened by, and what has been paid toward each requirement.
#pragma once

#include <cstdint>
#include <vector>
#include "game/core/save/GameProgressMark.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class ActionSave {
public:
    ActionSave() = default;
    ActionSave(std::int64_t timestamp, int timeBoost, std::vector<int> resourcesPaid);

    std::int64_t Timestamp() const { return _timestamp; }
    void SetTimestamp(std::int64_t timestamp) {
        _timestamp = timestamp;
        GameProgressMark::Set();
    }
    int TimeBoost() const { return _timeBoost; }
    void AddTimeBoost(int seconds) {
        _timeBoost += seconds;
        GameProgressMark::Set();
    }
    const std::vector<int>& ResourcesPaid() const { return _resourcesPaid; }

    // Both first pad the paid list with zeros to index + 1 entries, then read or add to the entry at index.
    // A negative index reads 0 and changes nothing.
    int GetResourcePaidAmount(int index);
    void ModifyPaidResource(int index, int amount);

    // Takes the other's timestamp, time boost and (a copy of) its paid list.
    void CopyFrom(const ActionSave& other);
    // Timestamp 0, time boost 0, paid list emptied (the action completed).
    void Reset();

    bool operator==(const ActionSave&) const = default;
    static void Reflect(engine::TypeBuilder<ActionSave>& t);

private:
    void CheckAddMissingListMembers(int index);

    std::int64_t _timestamp = 0;
    int _timeBoost = 0;
    std::vector<int> _resourcesPaid;
    GameProgressMark _mark;
};

}  // namespace vexa
