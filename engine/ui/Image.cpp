/*
 * Holds the sprite and its display settings, and derives the image's preferred size from them.
 * Changing the sprite, the type or the aspect setting asks for a new layout, while the fill amount
 * does not, as no layout size is computed from it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/TypeRegistrar.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetSprite(Sprite* sprite) {
    if (sprite_ == sprite) return;
    sprite_ = Ref<Sprite>(sprite);
    SetLayoutDirty();
}

void Image::SetType(ImageType type) {
    if (type_ == type) return;
    type_ = type;
    SetLayoutDirty();
}

void Image::SetFillAmount(float amount) {
    // NaN is caught first because its comparisons are all false, so std::clamp would pass it
    // straight through.
    fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetPreserveAspect(bool v) {
    if (preserveAspect_ == v) return;
    preserveAspect_ = v;
    SetLayoutDirty();
}

float Image::preferredWidth() const {
    const Sprite* s = sprite_.Get();
    // Without a sprite the image asks for no room.
    if (s == nullptr) return 0.0f;
    // A sliced or tiled image can shrink to its borders; the others want the whole sprite.
    return type_ == ImageType::Sliced || type_ == ImageType::Tiled ? s->border.x + s->border.z : s->size.x;
}

float Image::preferredHeight() const {
    const Sprite* s = sprite_.Get();
    if (s == nullptr) return 0.0f;
    // Height takes the y and w borders, where width takes x and z. Borders of 8 and 12 give 20,
    // whatever the sprite's height.
    return type_ == ImageType::Sliced || type_ == ImageType::Tiled ? s->border.y + s->border.w : s->size.y;
}

void Image::SetNativeSize() {
    RectTransform* rect = rectTransform();
    const Sprite* s = sprite_.Get();
    if (rect == nullptr || s == nullptr) return;
    RectValues v = rect->values();
    // Brings the anchors together so that sizeDelta is the size itself and not an addition to a
    // stretched span. The remaining values are written back as they were read.
    v.anchorMax = v.anchorMin;
    v.sizeDelta = s->size;
    rect->SetValues(v);
}

void Image::Reflect(TypeBuilder<Image>& t) {
    t.Base<Graphic>();
    t.Field("sprite", &Image::sprite_)
        .Property("type", &Image::type, &Image::SetType)
        .Property("fillMethod", &Image::fillMethod, &Image::SetFillMethod)
        .Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount)
        .Property("fillOrigin", &Image::fillOrigin, &Image::SetFillOrigin)
        .Property("fillClockwise", &Image::fillClockwise, &Image::SetFillClockwise)
        .Property("preserveAspect", &Image::preserveAspect, &Image::SetPreserveAspect);
}

namespace {
const TypeRegistrar<Image> registrar("Image");
}

}  // namespace engine
