// `BlinkSettings`: the shape of one blink (colour, loop count, duration, intensity curve); compared, hashed and
// printed by value over its four fields.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class BlinkSettings {
public:
    engine::Color color = engine::Color::White();
    int loopCount = 2;
    float duration = 0.2f;  // seconds
    engine::AnimationCurve curve = DefaultCurve();

    // Up to full blink and back, holding at the top.
    static engine::AnimationCurve DefaultCurve();

    // "BlinkSettings { color = (1, 1, 1, 1), loopCount = 2, duration = 0.2, curve = [(0, 0, 0, 0.5), ...] }".
    std::string ToString() const;
    std::size_t Hash() const;

    bool operator==(const BlinkSettings&) const = default;
    static void Reflect(engine::TypeBuilder<BlinkSettings>& t);
};

}  // namespace vexa

template <>
struct std::hash<vexa::BlinkSettings> {
    std::size_t operator()(const vexa::BlinkSettings& settings) const { return settings.Hash(); }
};
