// The weighted draw of the dialogue data: an entry of weight w out of a total T is drawn with chance w / T.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/utils/Random.h"

namespace vexa {

// The index drawn, or -1 when no entry has a weight above 0. Weights below 0 count as 0 and the total is summed
// wide, so no authored list can overflow it.
template <class Entry>
int PickWeighted(const std::vector<Entry>& entries) {
    std::int64_t total = 0;
    for (const Entry& e : entries)
        total += e._randomnessWeight > 0 ? e._randomnessWeight : 0;
    if (total <= 0) return -1;
    std::int64_t r = Random::RangeInt64(0, total);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::int32_t weight = entries[i]._randomnessWeight;
        if (weight <= 0) continue;
        r -= weight;
        if (r < 0) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace vexa
