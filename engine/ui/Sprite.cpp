/*
 * Exposes the sprite's data members by name to reflection; spriteName goes under the shorter key
 * "name".
 */
#include "engine/ui/Sprite.h"

#include "engine/reflect/TypeRegistrar.h"

namespace engine {

void Sprite::Reflect(TypeBuilder<Sprite>& t) {
    t.Field("name", &Sprite::spriteName)
        .Field("size", &Sprite::size)
        .Field("pivot", &Sprite::pivot)
        .Field("border", &Sprite::border);
}

namespace {
const TypeRegistrar<Sprite> registrar("Sprite");
}

}  // namespace engine
