// `HuntSave` (key "HUNT_SAVE"): legacy (obsolete) energy state, read only by the "1.0.14" migration.
// Nothing writes it any more, but the store still registers, loads and rewrites it.
#pragma once

#include <cstdint>

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class HuntSave {
public:
    std::int64_t EnergyGenerationTimestamp() const { return _energyGenerationTimestamp; }
    int Energy() const { return _energy; }

    bool operator==(const HuntSave&) const = default;
    static void Reflect(engine::TypeBuilder<HuntSave>& t);

private:
    std::int64_t _energyGenerationTimestamp = 0;
    int _energy = 0;
};

}  // namespace vexa
