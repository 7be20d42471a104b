/*
 * Gives a blink its default curve and its by-value text and hash. Both walk the colour, loop
 * count, duration and every curve key, so a field added to the class belongs in ToString, Hash and
 * Reflect alike.
 */
#include "game/core/config/BlinkSettings.h"

#include "engine/reflect/Reflect.h"
#include "framework/utils/NumberFormat.h"

namespace vexa {
namespace {

// Up to six decimals without trailing zeros: 0.2f prints as 0.2 and 1.0f as 1.
std::string Number(float value) {
    return NumberFormat::Custom(value, "0.######");
}

// Mixes in the running seed, so the order of the values matters: swapping red and green normally
// gives another hash.
void Combine(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

void Combine(std::size_t& seed, float value) {
    Combine(seed, std::hash<float>{}(value));
}

}  // namespace

// Reaches 1 at 40% of the time, stays there until 60% and is back at 0 at the end.
engine::AnimationCurve BlinkSettings::DefaultCurve() {
    return engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 0.5f},
                                   {0.4f, 1.0f, 0.5f, 0.0f},
                                   {0.5f, 1.0f, 0.0f, 0.0f},
                                   {0.6f, 1.0f, 0.0f, 0.5f},
                                   {1.0f, 0.0f, 0.0f, 0.5f}});
}

std::string BlinkSettings::ToString() const {
    std::string keys;
    for (const engine::Keyframe& k : curve.keys()) {
        if (!keys.empty()) keys += ", ";
        keys += "(" + Number(k.time) + ", " + Number(k.value) + ", " + Number(k.inTangent) + ", " +
                Number(k.outTangent) + ")";
    }
    return "BlinkSettings { color = (" + Number(color.r) + ", " + Number(color.g) + ", " + Number(color.b) + ", " +
           Number(color.a) + "), loopCount = " + std::to_string(loopCount) + ", duration = " + Number(duration) +
           ", curve = [" + keys + "] }";
}

// Agrees with the defaulted comparison: equal floats hash equally under std::hash, 0 and -0
// included, so equal settings share a hash.
std::size_t BlinkSettings::Hash() const {
    std::size_t seed = 0;
    for (float channel : {color.r, color.g, color.b, color.a})
        Combine(seed, channel);
    Combine(seed, std::hash<int>{}(loopCount));
    Combine(seed, duration);
    for (const engine::Keyframe& k : curve.keys()) {
        for (float part : {k.time, k.value, k.inTangent, k.outTangent})
            Combine(seed, part);
    }
    return seed;
}

void BlinkSettings::Reflect(engine::TypeBuilder<BlinkSettings>& t) {
    t.Field("color", &BlinkSettings::color)
        .Field("loopCount", &BlinkSettings::loopCount)
        .Field("duration", &BlinkSettings::duration)
        .Field("curve", &BlinkSettings::curve);
}

namespace {
const engine::TypeRegistrar<BlinkSettings> registrar("BlinkSettings");
}

}  // namespace vexa
