/*
 * Registers the gem bundle for reflection; the field names given here are the keys looked up in
 * the JSON.
 */
#include "game/core/remote/PriceInGems.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void PriceInGems::Reflect(engine::TypeBuilder<PriceInGems>& t) {
    t.Field("type", &PriceInGems::type).Field("price", &PriceInGems::price).Field("amount", &PriceInGems::amount);
}

namespace {
const engine::TypeRegistrar<PriceInGems> registrar("PriceInGems");
}

}  // namespace vexa
