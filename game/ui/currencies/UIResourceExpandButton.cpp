/*
 * Flips the arrow image by mirroring it vertically.
 */
#include "game/ui/currencies/UIResourceExpandButton.h"

#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

// A vertical scale of -1 mirrors the image, so no second sprite is needed. The whole scale is
// overwritten, so another authored scale on the image would be lost.
void UIResourceExpandButton::ToggleFlip(bool value) {
    if (engine::Image* image = _image.Get())
        image->transform().SetLocalScale(engine::Vector3(1.0f, value ? -1.0f : 1.0f, 1.0f));
}

void UIResourceExpandButton::Reflect(engine::TypeBuilder<UIResourceExpandButton>& t) {
    t.Field("_image", &UIResourceExpandButton::_image);
}

namespace {
const engine::TypeRegistrar<UIResourceExpandButton> registrar("UIResourceExpandButton");
}

}  // namespace vexa
