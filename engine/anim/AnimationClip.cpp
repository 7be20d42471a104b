/*
 * Makes clips and the animation enums known to reflection by name. The registrars are
 * namespace-scope constants, so constructing them at static initialization does the work and
 * nothing needs to call them. The enums belong to the whole animation module, not just to clips:
 * AnimationPlayer's reflected updateMode is of a type registered here.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/reflect/EnumRegistrar.h"
#include "engine/reflect/TypeRegistrar.h"

namespace engine {

void AnimationClip::Reflect(TypeBuilder<AnimationClip>& t) {
    // Looping is not listed because isLooping() derives it from wrapMode, which leaves no second
    // value to keep in step.
    t.Field("length", &AnimationClip::length)
        .Field("wrapMode", &AnimationClip::wrapMode)
        .Field("legacy", &AnimationClip::legacy)
        .Field("events", &AnimationClip::events);
}

namespace {
const EnumRegistrar<WrapMode> wrapRegistrar("WrapMode", {{"Default", WrapMode::Default},
                                                         {"Once", WrapMode::Once},
                                                         {"Loop", WrapMode::Loop},
                                                         {"PingPong", WrapMode::PingPong},
                                                         {"ClampForever", WrapMode::ClampForever}});
const EnumRegistrar<FadeMode> fadeRegistrar("FadeMode", {{"FixedSpeed", FadeMode::FixedSpeed},
                                                         {"FixedDuration", FadeMode::FixedDuration}});
const EnumRegistrar<AnimationUpdateMode> updateRegistrar("AnimationUpdateMode",
                                                         {{"Normal", AnimationUpdateMode::Normal},
                                                          {"UnscaledTime", AnimationUpdateMode::UnscaledTime}});
const TypeRegistrar<AnimationClip> registrar("AnimationClip");
}  // namespace

}  // namespace engine
