/*
 * Registers the framing component under the name "CameraFraming" and exposes its offset and
 * distance as reflected fields.
 */
#include "engine/camera/CameraFraming.h"

#include "engine/reflect/TypeRegistrar.h"

namespace engine {

void CameraFraming::Reflect(TypeBuilder<CameraFraming>& t) {
    t.Field("trackedObjectOffset", &CameraFraming::trackedObjectOffset)
        .Field("cameraDistance", &CameraFraming::cameraDistance);
}

namespace {
const TypeRegistrar<CameraFraming> registrar("CameraFraming");
}

}  // namespace engine
