// Punches and shakes: offsets around the value a tween starts from, settling back on that value at its end.
// T is Vector3 (positions, scales: offsets add) or Quaternion (rotations: offsets in Euler degrees).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/TweenCore.h"

namespace engine::detail {

// Their time runs linearly unless an ease is set: the swings shape the motion already.
template <class T>
class VibrationTweener final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    // Swings towards `punch` and back, each smaller than the last; `vibrato` swings a second (at least one), and
    // `elasticity` (0..1) how far the swings back go past the start.
    static std::unique_ptr<VibrationTweener> Punch(Getter getter, Setter setter, const Vector3& punch, double length,
                                                   int vibrato, float elasticity);
    // Jumps between random offsets within `strength` per axis, `vibrato` a second; `randomness` (0..180 degrees)
    // is how far each jump may turn away from straight back; `fadeOut` shrinks the offsets towards the end. The
    // offsets are drawn from the process's random generator.
    static std::unique_ptr<VibrationTweener> Shake(Getter getter, Setter setter, const Vector3& strength, double length,
                                                   int vibrato, float randomness, bool fadeOut);

    bool Startup() override;
    void Apply(int loop, double t, bool rewind) override;

private:
    VibrationTweener(Getter getter, Setter setter, double length);
    Vector3 OffsetAt(float u) const;
    bool Read();
    void Write(const T& value);

    Getter getter_;
    Setter setter_;
    T start_{};
    Vector3 strength_{0.0f};
    int swings_ = 1;
    float elasticity_ = 1.0f;
    std::vector<Vector3> keys_;  // shake offsets at even steps; empty for a punch
};

extern template class VibrationTweener<Vector3>;
extern template class VibrationTweener<Quaternion>;

}  // namespace engine::detail
