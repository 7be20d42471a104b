/*
 * Registers the trail for reflection with Renderer as its base; emitting is exposed, the clear
 * count is not.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/reflect/TypeRegistrar.h"

namespace engine {

void TrailRenderer::Reflect(TypeBuilder<TrailRenderer>& t) {
    t.Base<Renderer>().Field("emitting", &TrailRenderer::emitting_);
}

namespace {
const TypeRegistrar<TrailRenderer> registrar("TrailRenderer");
}

}  // namespace engine
