/*
 * Picks a picture sequence when the player enters, copies it with the speaker's name, icon and
 * sound into the members, and shows it in the shared bubble. Exit hides the bubble, as does
 * disabling the component while `_playerInTrigger` is still set.
 */
#include "game/actors/world/RandomVisualSpeechTrigger.h"

#include "audio/Scriptables/SoundEffect.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/actors/player/Player.h"
#include "game/actors/world/WorldPopovers.h"
#include "game/core/ui/UIRandomVisualSpeech.h"

namespace vexa {

void RandomVisualSpeechTrigger::OnTriggerEnter(engine::Collider& other) {
    if (other.GetComponent<Player>() == nullptr) return;
    _playerInTrigger = true;
    RandomVisualDialogueData* data = _randomVisualDialogueData.Get();
    const std::vector<engine::Ref<engine::Sprite>>* sequence = data != nullptr ? data->GetRandomDialogue() : nullptr;
    // The pick comes back as a pointer, null without data, and is copied so that
    // charVisualDialogue() can return a plain reference. A null pick gives an empty sequence, and
    // the bubble is still shown.
    _charVisualDialogue = sequence != nullptr ? *sequence : std::vector<engine::Ref<engine::Sprite>>{};
    _charTitle = data != nullptr ? data->CharacterName() : std::string();
    _charIcon = engine::Ref<engine::Sprite>(data != nullptr ? data->CharacterSprite() : nullptr);
    // Asked for after GetRandomDialogue, so that the last selection is the one made just above;
    // keep this order.
    _charSoundEffect = engine::Ref<SoundEffect>(data != nullptr ? data->GetLastSelectedSoundEffect() : nullptr);
    if (auto* popover = WorldPopover<UIRandomVisualSpeech>()) {
        popover->SetupAndShow(transform().position() + _uiWorldOffset, _charIcon.Get(), _charTitle,
                              _charVisualDialogue);
        popover->SetSoundEffect(_charSoundEffect.Get());
    }
}

void RandomVisualSpeechTrigger::OnTriggerExit(engine::Collider& other) {
    if (other.GetComponent<Player>() == nullptr) return;
    _playerInTrigger = false;
    if (auto* popover = WorldPopover<UIRandomVisualSpeech>()) popover->Hide();
}

void RandomVisualSpeechTrigger::OnDisable() {
    // Another trigger may be using the same popover instance, so hide it just when the player was
    // in this one.
    if (!_playerInTrigger) return;
    if (auto* popover = WorldPopover<UIRandomVisualSpeech>()) popover->Hide();
}

void RandomVisualSpeechTrigger::Reflect(engine::TypeBuilder<RandomVisualSpeechTrigger>& t) {
    t.Field("_randomVisualDialogueData", &RandomVisualSpeechTrigger::_randomVisualDialogueData)
        .Field("_uiWorldOffset", &RandomVisualSpeechTrigger::_uiWorldOffset);
}

namespace {
const engine::TypeRegistrar<RandomVisualSpeechTrigger> registrar("RandomVisualSpeechTrigger");
}

}  // namespace vexa
