/*
 * Puts the option picked by Swap on the image. An empty option list passes a null sprite, and
 * without an image nothing happens.
 */
#include "framework/anim/ImageSwapper.h"

#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void ImageSwapper::HandleSwap(const engine::Ref<engine::Sprite>& value) {
    if (engine::Image* image = _image.Get()) image->SetSprite(value.Get());
}

void ImageSwapper::Reflect(engine::TypeBuilder<ImageSwapper>& t) {
    ReflectOptions(t);
    t.Field("_image", &ImageSwapper::_image);
}

namespace {
const engine::TypeRegistrar<ImageSwapper> registrar("ImageSwapper");
}

}  // namespace vexa
