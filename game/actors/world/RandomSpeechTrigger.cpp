/*
 * Picks a line when the player enters, keeps it with the speaker's name and icon, and hands all
 * three to the shared bubble. Leaving hides the bubble again, and so does being disabled with the
 * player still inside. `_playerInTrigger` ties the handlers together: enter sets it, exit clears
 * it and OnDisable reads it.
 */
#include "game/actors/world/RandomSpeechTrigger.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/actors/player/Player.h"
#include "game/actors/world/WorldPopovers.h"
#include "game/core/ui/UIRandomSpeech.h"

namespace vexa {

void RandomSpeechTrigger::OnTriggerEnter(engine::Collider& other) {
    if (other.GetComponent<Player>() == nullptr) return;
    _playerInTrigger = true;
    const RandomDialogueData* data = _dialogueData.Get();
    // Unset data does not stop the bubble: it opens with NoDialogue, an empty title and a null
    // icon.
    _charDialogue = data != nullptr ? data->GetRandomDialogue() : RandomDialogueData::NoDialogue;
    _charTitle = data != nullptr ? data->CharacterName() : std::string();
    _charIcon = engine::Ref<engine::Sprite>(data != nullptr ? data->CharacterSprite() : nullptr);
    if (auto* popover = WorldPopover<UIRandomSpeech>())
        popover->SetupAndShow(transform().position() + _uiWorldOffset, _charIcon.Get(), _charTitle, _charDialogue);
}

void RandomSpeechTrigger::OnTriggerExit(engine::Collider& other) {
    if (other.GetComponent<Player>() == nullptr) return;
    _playerInTrigger = false;
    if (auto* popover = WorldPopover<UIRandomSpeech>()) popover->Hide();
}

void RandomSpeechTrigger::OnDisable() {
    // The popover is one shared instance, so a trigger without the player inside must not hide a
    // bubble another trigger opened.
    if (!_playerInTrigger) return;
    if (auto* popover = WorldPopover<UIRandomSpeech>()) popover->Hide();
}

void RandomSpeechTrigger::Reflect(engine::TypeBuilder<RandomSpeechTrigger>& t) {
    t.Field("_dialogueData", &RandomSpeechTrigger::_dialogueData)
        .Field("_uiWorldOffset", &RandomSpeechTrigger::_uiWorldOffset);
}

namespace {
const engine::TypeRegistrar<RandomSpeechTrigger> registrar("RandomSpeechTrigger");
}

}  // namespace vexa
