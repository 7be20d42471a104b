// Per-renderer overrides of material properties (floats and colours by property id), so that one renderer can look
// different without a material of its own.
#pragma once

#include <map>

#include "engine/core/Math.h"

namespace engine {

class MaterialPropertyBlock {
public:
    void SetFloat(int id, float value) { floats_[id] = value; }
    // 0 when not set.
    float GetFloat(int id) const;
    bool HasFloat(int id) const { return floats_.contains(id); }
    void SetColor(int id, const Color& value) { colors_[id] = value; }
    // Black with no alpha when not set.
    Color GetColor(int id) const;
    bool HasColor(int id) const { return colors_.contains(id); }
    bool isEmpty() const { return floats_.empty() && colors_.empty(); }
    void Clear() {
        floats_.clear();
        colors_.clear();
    }
    bool operator==(const MaterialPropertyBlock&) const = default;

private:
    std::map<int, float> floats_;
    std::map<int, Color> colors_;
};

}  // namespace engine
