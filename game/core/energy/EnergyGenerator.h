// Owns energy: the refill clock on the wall clock (only its stamp is saved, so closing the game loses nothing), the
// cap, and every capped change of energy.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "framework/core/IUpdatable.h"

namespace vexa {

class EnergyGenerator : public IUpdatable {
public:
    static constexpr int GenerationCheckInterval = 1;
    static constexpr const char* GeneratedEnergySource = "generated_energy";

    // (applied change, analytics source) of every ModifyEnergy, for the analytics layer above, which logs it as a
    // change of the Energy currency.
    static engine::Event<int, std::string> EnergyModified;

    // The saved count: energy still flying to its counter already counts.
    static int Energy();
    static bool IsMaxEnergy();
    // Seconds until the next point; 0 or negative when one is overdue.
    static std::int64_t TimeUntilNextEnergy();
    // 0 when full.
    static std::int64_t TimeUntilMaxEnergy();
    // Energy plus `change`, kept within 0..cap; a gain never lowers energy and a spend never takes more than asked.
    static void ModifyEnergy(int change, const std::string& analyticsSource);
    // Stores the stamp and writes its record at once.
    static void SetGenerationTimestamp(std::int64_t timestamp);
    // The device clock's unix seconds (the game scene's local timestamp while it is registered).
    static std::int64_t ServerTimestamp();

    void GameUpdate(float deltaTime) override;

private:
    static std::int64_t GenerationTimestamp();
    void CheckGeneration();

    float _generationCheckTimer = 0.0f;
    // The clock at the last check, to tell a clock moved backwards from a stamp in the future; -1 before the first.
    std::int64_t _lastCheckTimestamp = -1;
};

}  // namespace vexa
