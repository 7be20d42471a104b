// A curve of keyframes evaluated with cubic Hermite interpolation, for authored easing and falloff values.
#pragma once

#include <vector>

namespace engine {

template <class T>
class TypeBuilder;

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   // slope arriving at the key
    float outTangent = 0.0f;  // slope leaving the key
    bool operator==(const Keyframe&) const = default;
    static void Reflect(TypeBuilder<Keyframe>& t);
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are kept sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float timeStart = 0.0f, float valueStart = 0.0f, float timeEnd = 1.0f,
                                 float valueEnd = 1.0f);
    static AnimationCurve Constant(float timeStart = 0.0f, float timeEnd = 1.0f, float value = 1.0f);
    static AnimationCurve EaseInOut(float timeStart = 0.0f, float valueStart = 0.0f, float timeEnd = 1.0f,
                                    float valueEnd = 1.0f);

    // Outside the keys the curve holds its first or last value; an empty curve is 0. An infinite tangent on either
    // side of a segment makes it a step.
    float Evaluate(float time) const;

    // Adds a flat key; returns its index, or -1 when a key already sits at that time.
    int AddKey(float time, float value);
    int AddKey(const Keyframe& key);

    const std::vector<Keyframe>& keys() const { return keys_; }
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(keys_.size()); }

    bool operator==(const AnimationCurve&) const = default;
    static void Reflect(TypeBuilder<AnimationCurve>& t);

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
