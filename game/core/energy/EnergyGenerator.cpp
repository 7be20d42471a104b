#include "game/core/energy/EnergyGenerator.h"

#include <algorithm>
#include <limits>

#include "engine/core/Time.h"
#include "framework/save/Save.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/remote/Remote.h"
#include "game/core/save/TimeStampSave.h"
#include "game/core/services/The.h"

namespace vexa {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Stamps come from a stored text that may hold anything; the arithmetic saturates rather than overflow.
std::int64_t Subtract(std::int64_t a, std::int64_t b) {
    std::int64_t out = 0;
    if (__builtin_sub_overflow(a, b, &out)) return b < 0 ? kMax : kMin;
    return out;
}

std::int64_t Add(std::int64_t a, std::int64_t b) {
    std::int64_t out = 0;
    if (__builtin_add_overflow(a, b, &out)) return b < 0 ? kMin : kMax;
    return out;
}

std::int64_t Multiply(std::int64_t a, std::int64_t b) {
    std::int64_t out = 0;
    if (__builtin_mul_overflow(a, b, &out)) return (a < 0) != (b < 0) ? kMin : kMax;
    return out;
}

}  // namespace

engine::Event<int, std::string> EnergyGenerator::EnergyModified;

int EnergyGenerator::Energy() {
    return Currencies::GetUnreserved(CurrencyType::Energy);
}

bool EnergyGenerator::IsMaxEnergy() {
    return Energy() >= Remote::MaxEnergy();
}

std::int64_t EnergyGenerator::TimeUntilNextEnergy() {
    return Subtract(Add(GenerationTimestamp(), Remote::EnergyGenerationInterval()), ServerTimestamp());
}

std::int64_t EnergyGenerator::TimeUntilMaxEnergy() {
    if (IsMaxEnergy()) return 0;
    const std::int64_t missing = static_cast<std::int64_t>(Remote::MaxEnergy()) - Energy() - 1;
    return Add(TimeUntilNextEnergy(), Multiply(missing, Remote::EnergyGenerationInterval()));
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
        stamp = Subtract(now, Subtract(_lastCheckTimestamp, stamp));
        SetGenerationTimestamp(stamp);
    } else if (now < stamp) {
        stamp = now;
        SetGenerationTimestamp(stamp);
    }
    _lastCheckTimestamp = now;

    const std::int64_t interval = Remote::EnergyGenerationInterval();
    if (interval <= 0) return;
    const std::int64_t elapsed = Subtract(now, stamp);
    const std::int64_t points = elapsed / interval;
    if (points <= 0) return;

    ModifyEnergy(static_cast<int>(std::min<std::int64_t>(points, std::numeric_limits<int>::max())),
                 GeneratedEnergySource);
    // The part of an interval already elapsed carries over, so points keep arriving on the same grid.
    SetGenerationTimestamp(Subtract(now, elapsed % interval));
}

}  // namespace vexa
