// A volume where a character says a random line of its dialogue data each time the player walks in.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Sprite.h"
#include "game/core/world/RandomDialogueData.h"

namespace vexa {

class RandomSpeechTrigger : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDisable() override;

    // What was shown last.
    const std::string& charDialogue() const { return _charDialogue; }

    static void Reflect(engine::TypeBuilder<RandomSpeechTrigger>& t);

private:
    engine::Ref<RandomDialogueData> _dialogueData;
    engine::Vector3 _uiWorldOffset{0.0f};
    bool _playerInTrigger = false;
    std::string _charTitle;
    engine::Ref<engine::Sprite> _charIcon;
    std::string _charDialogue;
};

}  // namespace vexa
