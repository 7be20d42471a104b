/*
 * Connects the shared ground detection to the audio module's life cycle: initialization picks a
 * first sound, physics steps poll the ground at the module's position, and a request plays the
 * current footstep following the module's transform.
 */
#include "audio/Modules/DynamicFootsteps/DynamicFootsteps.h"

#include "audio/Scriptables/FootstepSoundsData.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void DynamicFootsteps::SetLocalTransform() {
    transform().SetLocalPosition(footstepOffset);
    transform().SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
}

void DynamicFootsteps::PlayCurrentFootstep() {
    PlayFootstep(&transform());
}

void DynamicFootsteps::Init() {
    StartDetection(transform().position());
}

void DynamicFootsteps::FixedUpdate() {
    // Polling waits for initialization, which also chooses the default sound.
    if (IsInitialized()) PollDetection(transform().position());
}

void DynamicFootsteps::Reflect(engine::TypeBuilder<DynamicFootsteps>& t) {
    ReflectDetector(t);
    t.Field("footstepOffset", &DynamicFootsteps::footstepOffset);
}

namespace {
const engine::TypeRegistrar<DynamicFootsteps> registrar("DynamicFootsteps");
}  // namespace

}  // namespace vexa
