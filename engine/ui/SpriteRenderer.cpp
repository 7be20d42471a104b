/*
 * Works out the sprite's size in local units and reflects the renderer's fields on top of those of
 * its base.
 */
#include "engine/ui/SpriteRenderer.h"

#include "engine/reflect/TypeRegistrar.h"

namespace engine {

// With no sprite, or a size not positive on both axes, the result is the unit square; a 200 by 50
// pixel sprite gives 2 by 0.5.
Vector2 SpriteRenderer::LocalSize() const {
    const Sprite* s = sprite_.Get();
    if (s == nullptr || s->size.x <= 0.0f || s->size.y <= 0.0f) return Vector2(1.0f);
    return s->size / kPixelsPerUnit;
}

void SpriteRenderer::Reflect(TypeBuilder<SpriteRenderer>& t) {
    t.Base<Renderer>();
    t.Field("sprite", &SpriteRenderer::sprite_)
        .Field("color", &SpriteRenderer::color_)
        .Field("sortingLayerName", &SpriteRenderer::sortingLayerName_)
        .Field("sortingOrder", &SpriteRenderer::sortingOrder_);
}

namespace {
const TypeRegistrar<SpriteRenderer> registrar("SpriteRenderer");
}

}  // namespace engine
