// `EggSave`: one paid minion egg in the base record, from the unlock that paid for it to its hatch: waiting for the
// nest's call (planted at 0) or planted at a wall-clock second to hatch `duration` seconds later.
#pragma once

#include <cstdint>

#include "game/core/save/GameProgressMark.h"
#include "game/core/types/AgentType.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class EggSave {
public:
    EggSave() = default;
    explicit EggSave(AgentType type) : _agentType(type) {}

    AgentType Type() const { return _agentType; }
    bool IsPlanted() const { return _plantedAt > 0; }
    std::int64_t PlantedAt() const { return _plantedAt; }
    int Duration() const { return _duration; }
    // `plantedAt` below 1 is kept as 1: 0 reads as "waiting", which would call a second egg for a planted one.
    void Plant(std::int64_t plantedAt, int duration);
    // Back to waiting for a call (its egg was broken before it hatched).
    void Unplant();
    // Seconds left at `now`: never more than the duration (a clock set back before the planting counts no time, and
    // never makes the egg wait for the clock to come back), never below 0.
    int SecondsLeftAt(std::int64_t now) const;

    bool operator==(const EggSave&) const = default;
    static void Reflect(engine::TypeBuilder<EggSave>& t);

private:
    AgentType _agentType{};
    std::int64_t _plantedAt = 0;
    int _duration = 0;
    GameProgressMark _mark;
};

}  // namespace vexa
