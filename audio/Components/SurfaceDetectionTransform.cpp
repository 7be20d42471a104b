/*
 * Hands this object's transform to the footsteps and area modules each time it is enabled. Asking
 * Audio for a module also starts it if this is its first use.
 */
#include "audio/Components/SurfaceDetectionTransform.h"

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/DynamicAmbience/IDynamicAmbience.h"
#include "audio/Modules/DynamicFootsteps/IDynamicFootsteps.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void SurfaceDetectionTransform::OnEnable() {
    Audio* audio = Audio::Instance();
    if (audio == nullptr) return;
    // The modules are checked one by one, so a missing one does not keep the other from getting
    // its anchor.
    if (IDynamicFootsteps* footsteps = audio->Footsteps()) footsteps->SetParentTransform(&transform());
    if (IDynamicAmbience* areas = audio->AmbientSurfaceDetection()) areas->SetParentTransform(&transform());
}

void SurfaceDetectionTransform::Reflect(engine::TypeBuilder<SurfaceDetectionTransform>&) {}

namespace {
const engine::TypeRegistrar<SurfaceDetectionTransform> registrar("SurfaceDetectionTransform");
}  // namespace

}  // namespace vexa
