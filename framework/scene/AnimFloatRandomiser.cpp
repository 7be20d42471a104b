/*
 * Draws a new float each time the base class calls Apply and writes it straight to the animator;
 * nothing is remembered between entries.
 */
#include "framework/scene/AnimFloatRandomiser.h"

#include "engine/anim/Animator.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/utils/Random.h"

namespace vexa {

void AnimFloatRandomiser::Apply(engine::Animator& animator) {
    // The default limits 1 and 4 draw from 1 to 5, one unit-wide band for each whole number from 1
    // to 4.
    animator.SetFloat(FloatParameter, Random::Range(FloatMinimum, FloatMaximum + 1.0f));
}

void AnimFloatRandomiser::Reflect(engine::TypeBuilder<AnimFloatRandomiser>& t) {
    t.Base<AnimParameterBehaviour>()
        .Field("FloatParameter", &AnimFloatRandomiser::FloatParameter)
        .Field("FloatMinimum", &AnimFloatRandomiser::FloatMinimum)
        .Field("FloatMaximum", &AnimFloatRandomiser::FloatMaximum);
}

namespace {
const engine::TypeRegistrar<AnimFloatRandomiser> registrar("AnimFloatRandomiser");
}  // namespace

}  // namespace vexa
