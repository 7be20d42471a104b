/*
 * Turns configured tier counts and ranges into a concrete pool and two drawn counts. Each is
 * worked out on its first read and cached in the object, which is why the readers and ToString are
 * not const. The setters leave the caches alone, so they have to be called before the first read.
 */
#include "game/core/config/CampSpawnConfig.h"

#include <algorithm>
#include <cstdint>

#include "engine/reflect/Reflect.h"
#include "framework/utils/Random.h"
#include "game/core/config/ConfigLookup.h"

namespace vexa {
namespace {

void Combine(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

}  // namespace

// Counts of 2 for Tier1 and 1 for Tier2 give Tier1, Tier1, Tier2; a count of zero or less adds
// nothing. The separate flag marks the pool as built even when it is empty.
const std::vector<CampTier>& CampSpawnConfig::AvailableCamps() {
    if (!_flattened) {
        _flattened = true;
        _flattenedCampSpawnsList.clear();
        for (const auto& [tier, count] : _availableCamps) {
            for (int i = 0; i < count; ++i)
                _flattenedCampSpawnsList.push_back(tier);
        }
    }
    return _flattenedCampSpawnsList;
}

int CampSpawnConfig::Draw(const MinMax& range) {
    // A reversed range draws between the same two ends rather than always giving its first.
    const int low = std::min(range.min, range.max);
    const int high = std::max(range.min, range.max);
    // The upper bound is exclusive, hence the added 1: a range of 3 to 1 becomes a draw from 1 up
    // to 4, giving 1, 2 or 3. Widening first keeps a maximum of INT_MAX from overflowing.
    return static_cast<int>(Random::RangeInt64(low, static_cast<std::int64_t>(high) + 1));
}

// -1 stands for not drawn yet, so repeated reads agree as long as the range does not include -1.
int CampSpawnConfig::CampsToSpawn() {
    if (_campsToSpawn == -1) _campsToSpawn = Draw(_campsToSpawnMinMax);
    return _campsToSpawn;
}

int CampSpawnConfig::MutagenCamps() {
    if (_mutagenCamps == -1) _mutagenCamps = Draw(_mutagenCampsMinMax);
    return _mutagenCamps;
}

std::string CampSpawnConfig::ToString() {
    std::string camps;
    for (CampTier tier : AvailableCamps()) {
        if (!camps.empty()) camps += ", ";
        camps += ConfigLookup::EnumName(tier);
    }
    return "CampSpawnConfig { AvailableCamps = [" + camps + "], CampsToSpawn = " + std::to_string(CampsToSpawn()) +
           ", MutagenCamps = " + std::to_string(MutagenCamps()) + " }";
}

// Covers the cached pool and counts as well as the configured values, so a first read can change
// the hash. Settle a config before using it as a key in a hashed container.
std::size_t CampSpawnConfig::Hash() const {
    std::size_t seed = 0;
    for (const auto& [tier, count] : _availableCamps) {
        Combine(seed, std::hash<int>{}(static_cast<int>(tier)));
        Combine(seed, std::hash<int>{}(count));
    }
    for (int v : {_campsToSpawnMinMax.min, _campsToSpawnMinMax.max, _mutagenCampsMinMax.min, _mutagenCampsMinMax.max,
                  _campsToSpawn, _mutagenCamps})
        Combine(seed, std::hash<int>{}(v));
    for (CampTier tier : _flattenedCampSpawnsList)
        Combine(seed, std::hash<int>{}(static_cast<int>(tier)));
    return seed;
}

void CampSpawnConfig::MinMax::Reflect(engine::TypeBuilder<MinMax>& t) {
    t.Field("min", &MinMax::min).Field("max", &MinMax::max);
}

// The caches are not registered: they are worked out at run time, not loaded.
void CampSpawnConfig::Reflect(engine::TypeBuilder<CampSpawnConfig>& t) {
    t.Field("_availableCamps", &CampSpawnConfig::_availableCamps)
        .Field("_campsToSpawnMinMax", &CampSpawnConfig::_campsToSpawnMinMax)
        .Field("_mutagenCampsMinMax", &CampSpawnConfig::_mutagenCampsMinMax);
}

namespace {
// Registrars in one source file are constructed top to bottom, so the range type is registered
// before the config whose fields use it.
const engine::TypeRegistrar<CampSpawnConfig::MinMax> minMaxRegistrar("CampSpawnConfig.MinMax");
const engine::TypeRegistrar<CampSpawnConfig> registrar("CampSpawnConfig");
}  // namespace

}  // namespace vexa
