/*
 * Draws a new whole number each time the base class calls Apply and hands it to the animator.
 */
#include "framework/scene/AnimIntegerRandomiser.h"

#include <cstdint>

#include "engine/anim/Animator.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/utils/Random.h"

namespace vexa {

// The range's end is exclusive, hence the added one: the defaults 1 and 4 pass 1 and 5 and can
// give 1, 2, 3 or 4. No draw exceeds maximum, so the cast back to int loses nothing.
void AnimIntegerRandomiser::Apply(engine::Animator& animator) {
    // In 64 bits: one past the largest int is still a range end.
    animator.SetInteger(parameter, static_cast<int>(Random::RangeInt64(minimum, std::int64_t{maximum} + 1)));
}

void AnimIntegerRandomiser::Reflect(engine::TypeBuilder<AnimIntegerRandomiser>& t) {
    t.Base<AnimParameterBehaviour>()
        .Field("parameter", &AnimIntegerRandomiser::parameter)
        .Field("minimum", &AnimIntegerRandomiser::minimum)
        .Field("maximum", &AnimIntegerRandomiser::maximum);
}

namespace {
const engine::TypeRegistrar<AnimIntegerRandomiser> registrar("AnimIntegerRandomiser");
}  // namespace

}  // namespace vexa
