/*
 * Draws one dialogue line by weight from the authored list and returns a copy of its text.
 */
#include "game/core/world/RandomDialogueData.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/core/world/WeightedPick.h"

namespace vexa {

std::string RandomDialogueData::GetRandomDialogue() const {
    const int index = PickWeighted(_randomDialogueData);
    // The index is -1 for an empty list or one without a weight above 0. With weights 1 and 3 the
    // second line is drawn 3 times in 4.
    return index >= 0 ? _randomDialogueData[static_cast<std::size_t>(index)]._dialogue : NoDialogue;
}

void RandomDialogueData::Reflect(engine::TypeBuilder<RandomDialogueData>& t) {
    t.Field("_characterSprite", &RandomDialogueData::_characterSprite)
        .Field("_characterName", &RandomDialogueData::_characterName)
        .Field("_randomDialogueData", &RandomDialogueData::_randomDialogueData);
}

namespace {
const engine::TypeRegistrar<RandomDialogueData> registrar("RandomDialogueData");
}

}  // namespace vexa
