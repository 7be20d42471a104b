/*
 * Binds a conversion's start time and multiplier to their JSON keys and registers the type for
 * reflection by name.
 */
#include "game/core/save/ConversionState.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void ConversionState::Reflect(engine::TypeBuilder<ConversionState>& t) {
    t.Field("timestamp", &ConversionState::timestamp).Field("multiplier", &ConversionState::multiplier);
}

namespace {
const engine::TypeRegistrar<ConversionState> registrar("ConversionState");
}

}  // namespace vexa
