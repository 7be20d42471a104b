/*
 * Registers the raw image type for reflection, adding its uv rect to what Graphic reflects.
 */
#include "engine/ui/RawImage.h"

#include "engine/reflect/TypeRegistrar.h"

namespace engine {

void RawImage::Reflect(TypeBuilder<RawImage>& t) {
    t.Base<Graphic>();
    t.Property("uvRect", &RawImage::uvRect, &RawImage::SetUVRect);
}

namespace {
const TypeRegistrar<RawImage> registrar("RawImage");
}

}  // namespace engine
