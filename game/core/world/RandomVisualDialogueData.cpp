/*
 * Draws one picture sequence by weight and keeps a copy of the whole entry, so
 * GetLastSelectedSoundEffect answers for the same draw.
 */
#include "game/core/world/RandomVisualDialogueData.h"

#include "audio/Scriptables/SoundEffect.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/core/world/WeightedPick.h"

namespace vexa {

const std::vector<engine::Ref<engine::Sprite>>* RandomVisualDialogueData::GetRandomDialogue() {
    const int index = PickWeighted(_randomVisualData);
    if (index < 0) {
        _lastSelected = {};
        return nullptr;
    }
    // The result points into this member, not into the authored list: the next draw overwrites
    // what an earlier pointer shows, so a caller must finish with it or copy it first.
    _lastSelected = _randomVisualData[static_cast<std::size_t>(index)];
    return &_lastSelected._visualSequence;
}

void RandomVisualDialogueData::Reflect(engine::TypeBuilder<RandomVisualDialogueData>& t) {
    t.Field("_characterSprite", &RandomVisualDialogueData::_characterSprite)
        .Field("_characterName", &RandomVisualDialogueData::_characterName)
        .Field("_randomVisualData", &RandomVisualDialogueData::_randomVisualData);
}

namespace {
const engine::TypeRegistrar<RandomVisualDialogueData> registrar("RandomVisualDialogueData");
}

}  // namespace vexa
