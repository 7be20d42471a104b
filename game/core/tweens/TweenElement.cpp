/*
 * Registers the fields shared by all sequence entries, and the names of the two ways an entry can
 * be placed.
 */
#include "game/core/tweens/TweenElement.h"

#include "engine/reflect/EnumRegistrar.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void TweenElement::Reflect(engine::TypeBuilder<TweenElement>& t) {
    t.Field("duration", &TweenElement::duration).Field("appendType", &TweenElement::appendType);
}

namespace {
// Objects in one source file are constructed in the order they are declared, so these names are
// registered before TweenElement, which has a field of this type.
const engine::EnumRegistrar<ElementAppendType> appendTypes("ElementAppendType", {{"Append", ElementAppendType::Append},
                                                                                 {"Join", ElementAppendType::Join}});
const engine::TypeRegistrar<TweenElement> registrar("TweenElement");
}  // namespace

}  // namespace vexa
