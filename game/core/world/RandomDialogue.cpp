/*
 * Registers the dialogue line type for reflection, exposing its text and the weight that
 * PickWeighted reads when a line is drawn.
 */
#include "game/core/world/RandomDialogue.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void RandomDialogue::Reflect(engine::TypeBuilder<RandomDialogue>& t) {
    t.Field("_dialogue", &RandomDialogue::_dialogue).Field("_randomnessWeight", &RandomDialogue::_randomnessWeight);
}

namespace {
const engine::TypeRegistrar<RandomDialogue> registrar("RandomDialogue");
}

}  // namespace vexa
