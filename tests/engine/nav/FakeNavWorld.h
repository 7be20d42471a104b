// A scan world of axis-aligned boxes on layers: ground boxes answer the ray down with their top, obstacle boxes
// answer the overlap test.
#pragma once

#include <optional>
#include <vector>

#include "engine/nav/INavScanWorld.h"

namespace vexa::test {

class FakeNavWorld : public engine::INavScanWorld {
public:
    struct Box {
        engine::Bounds bounds;
        int layer = 0;
    };

    void AddBox(const engine::Vector3& min, const engine::Vector3& max, int layer = 0) {
        // Bounds are stored as centre and half size: an axis from -1 to 4 gives centre 1.5 and
        // half size 2.5.
        boxes.push_back({{(min + max) * 0.5f, (max - min) * 0.5f}, layer});
    }

    std::optional<float> GroundHeight(const engine::Vector3& from, float distance,
                                      engine::LayerMask mask) const override {
        ++rays;
        std::optional<float> best;
        for (const Box& box : boxes) {
            const engine::Vector3 lo = box.bounds.min();
            const engine::Vector3 hi = box.bounds.max();
            if (!mask.Contains(box.layer) || from.x < lo.x || from.x > hi.x || from.z < lo.z || from.z > hi.z) continue;
            // Only a top from `from.y - distance` up to `from.y` counts, both ends included; a box
            // whose top is above the start is passed over.
            if (hi.y > from.y || hi.y < from.y - distance) continue;
            if (!best || hi.y > *best) best = hi.y;
        }
        return best;
    }

    bool CheckBox(const engine::Bounds& query, engine::LayerMask mask) const override {
        for (const Box& box : boxes) {
            if (!mask.Contains(box.layer)) continue;
            const engine::Vector3 a0 = box.bounds.min(), a1 = box.bounds.max();
            const engine::Vector3 b0 = query.min(), b1 = query.max();
            // The comparisons are strict, so boxes that only share a face do not overlap. The ray
            // test differs: it accepts a point on the edge.
            if (a0.x < b1.x && a1.x > b0.x && a0.y < b1.y && a1.y > b0.y && a0.z < b1.z && a1.z > b0.z) return true;
        }
        return false;
    }

    std::vector<Box> boxes;
    // Counts GroundHeight calls; mutable because that method is const.
    mutable int rays = 0;
};

}  // namespace vexa::test
