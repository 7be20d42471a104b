// `CampSpawnConfig`: the camps of a hunt at one evolution index: how many of each tier the pool holds and the ranges
// of the camp count and the mutagen-camp count. The pool and both counts are settled on first read and kept.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/core/config/CampTier.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class CampSpawnConfig {
public:
    // An integer range, both ends included.
    struct MinMax {
        int min = 0;
        int max = 0;
        bool operator==(const MinMax&) const = default;
        static void Reflect(engine::TypeBuilder<MinMax>& t);
    };

    // Each tier repeated by its count, in tier order; the same list on every read (copy it to draw from it).
    const std::vector<CampTier>& AvailableCamps();
    // Drawn from its range on first read, then kept.
    int CampsToSpawn();
    int MutagenCamps();

    void SetAvailableCamps(std::map<CampTier, int> camps) { _availableCamps = std::move(camps); }
    void SetCampsToSpawnMinMax(MinMax range) { _campsToSpawnMinMax = range; }
    void SetMutagenCampsMinMax(MinMax range) { _mutagenCampsMinMax = range; }

    // "CampSpawnConfig { AvailableCamps = [Tier1, Tier1], CampsToSpawn = 2, MutagenCamps = 1 }" (reads settle them).
    std::string ToString();
    std::size_t Hash() const;
    bool operator==(const CampSpawnConfig&) const = default;

    static void Reflect(engine::TypeBuilder<CampSpawnConfig>& t);

private:
    static int Draw(const MinMax& range);

    std::map<CampTier, int> _availableCamps;
    MinMax _campsToSpawnMinMax;
    MinMax _mutagenCampsMinMax;
    std::vector<CampTier> _flattenedCampSpawnsList;
    bool _flattened = false;
    int _campsToSpawn = -1;
    int _mutagenCamps = -1;
};

}  // namespace vexa

template <>
struct std::hash<vexa::CampSpawnConfig> {
    std::size_t operator()(const vexa::CampSpawnConfig& config) const { return config.Hash(); }
};
