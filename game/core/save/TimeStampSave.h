// `TimeStampSave` (key "TIME_STAMP_SAVE"): the start of the running timed break power-up and the
// reference time of energy regeneration (unix seconds; -1: none, the values of a new record).
#pragma once

#include <cstdint>

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class TimeStampSave {
public:
    std::int64_t BreakPowerUpTimestamp() const { return _breakPowerUpTimestamp; }
    void SetBreakPowerUpTimestamp(std::int64_t timestamp) { _breakPowerUpTimestamp = timestamp; }
    std::int64_t EnergyGenerationTimestamp() const { return _energyGenerationTimestamp; }
    void SetEnergyGenerationTimestamp(std::int64_t timestamp) { _energyGenerationTimestamp = timestamp; }

    bool operator==(const TimeStampSave&) const = default;
    static void Reflect(engine::TypeBuilder<TimeStampSave>& t);

private:
    std::int64_t _breakPowerUpTimestamp = -1;
    std::int64_t _energyGenerationTimestamp = -1;
};

}  // namespace vexa
