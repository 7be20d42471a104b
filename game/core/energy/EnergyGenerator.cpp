#include "game/core/energy/EnergyGenerator.h"

#include <algorithm>

#include "engine/core/Saturating.h"
#include "engine/core/Time.h"
#include "framework/save/Save.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/remote/Remote.h"
#include "game/core/save/TimeStampSave.h"
#include "game/core/services/The.h"

namespace vexa {
namespace {

// Stamps come from a stored text that may hold anything; the arithmetic saturates rather than overflow.
using engine::Saturating;

}  // namespace

engine::Event<int, std::string> EnergyGenerator::EnergyModified;

int EnergyGenerator::Energy() {
    return Currencies::GetUnreserved(CurrencyType::Energy);
}

bool EnergyGenerator::IsMaxEnergy() {
    return Energy() >= Remote::MaxEnergy();
}

std::int64_t EnergyGenerator::TimeUntilNextEnergy() {
    return Saturating::Subtract(Saturating::Add(GenerationTimestamp(), Remote::EnergyGenerationInterval()),
                                ServerTimestamp());
}

std::int64_t EnergyGenerator::TimeUntilMaxEnergy() {
    if (IsMaxEnergy()) return 0;
    const std::int64_t missing = static_cast<std::int64_t>(Remote::MaxEnergy()) - Energy() - 1;
    return Saturating::Add(TimeUntilNextEnergy(), Saturating::Multiply(missing, Remote::EnergyGenerationInterval()));
}

void EnergyGenerator::ModifyEnergy(int change, const std::string& analyticsSource) {
    const int energy = Energy();
    const int maxEnergy = Remote::MaxEnergy();
    // The refill clock starts when energy drops below the cap: the next point comes a full interval after.
    if (change < 0 && energy >= maxEnergy) SetGenerationTimestamp(ServerTimestamp());

    // Energy above the cap comes only from purchases; a reward adds nothing there but never takes it away, and a
    // spend takes what it costs, not the excess as well.
    const std::int64_t room = static_cast<std::int64_t>(maxEnergy) - energy;
    const int applied = change >= 0 ? static_cast<int>(std::clamp<std::int64_t>(room, 0, change))
                                    : std::max(change, -std::max(energy, 0));

    EnergyModified.Raise(applied, analyticsSource);
    Currencies::ModifyCurrency(CurrencyType::Energy, applied, true);
}

void EnergyGenerator::SetGenerationTimestamp(std::int64_t timestamp) {
    auto* save = Save::Instance().GetData<TimeStampSave>();
    if (save == nullptr) return;
    save->SetEnergyGenerationTimestamp(timestamp);
    Save::Instance().SaveData<TimeStampSave>();
}

std::int64_t EnergyGenerator::ServerTimestamp() {
    // Start-up code runs before the game scene registers its services; the device clock is the same source.
    return The::TryLocalTimestamp().value_or(engine::Time::UnixNow());
}

std::int64_t EnergyGenerator::GenerationTimestamp() {
    const auto* save = Save::Instance().GetData<TimeStampSave>();
    return save != nullptr ? save->EnergyGenerationTimestamp() : -1;
}

void EnergyGenerator::GameUpdate(float deltaTime) {
    if (Energy() >= Remote::MaxEnergy()) return;
    _generationCheckTimer += deltaTime;
    if (_generationCheckTimer < static_cast<float>(GenerationCheckInterval)) return;
    _generationCheckTimer = 0.0f;
    CheckGeneration();
}

void EnergyGenerator::CheckGeneration() {
    const std::int64_t now = ServerTimestamp();
    std::int64_t stamp = GenerationTimestamp();

    // A clock moved backwards neither grants nor takes energy, and must not hold the refill until the clock catches
    // up: the progress reached at the last check is kept, or, with none known (moved while the game was closed),
    // the refill starts again from now.
    if (_lastCheckTimestamp >= 0 && now < _lastCheckTimestamp && stamp <= _lastCheckTimestamp) {
        stamp = Saturating::Subtract(now, Saturating::Subtract(_lastCheckTimestamp, stamp));
        SetGenerationTimestamp(stamp);
    } else if (now < stamp) {
        stamp = now;
        SetGenerationTimestamp(stamp);
    }
    _lastCheckTimestamp = now;

    const std::int64_t interval = Remote::EnergyGenerationInterval();
    if (interval <= 0) return;
    const std::int64_t elapsed = Saturating::Subtract(now, stamp);
    const std::int64_t points = elapsed / interval;
    if (points <= 0) return;

    ModifyEnergy(Saturating::Narrow<int>(points), GeneratedEnergySource);
    // The part of an interval already elapsed carries over, so points keep arriving on the same grid.
    SetGenerationTimestamp(Saturating::Subtract(now, elapsed % interval));
}

}  // namespace vexa
