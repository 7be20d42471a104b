// A volume where a character shows a random picture sequence of its dialogue data, with its sound, each time the
// player walks in.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Sprite.h"
#include "game/core/world/RandomVisualDialogueData.h"

namespace vexa {

class RandomVisualSpeechTrigger : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDisable() override;

    // What was shown last.
    const std::vector<engine::Ref<engine::Sprite>>& charVisualDialogue() const { return _charVisualDialogue; }

    static void Reflect(engine::TypeBuilder<RandomVisualSpeechTrigger>& t);

private:
    engine::Ref<RandomVisualDialogueData> _randomVisualDialogueData;
    engine::Vector3 _uiWorldOffset{0.0f};
    bool _playerInTrigger = false;
    std::string _charTitle;
    engine::Ref<engine::Sprite> _charIcon;
    std::vector<engine::Ref<engine::Sprite>> _charVisualDialogue;
    engine::Ref<SoundEffect> _charSoundEffect;
};

}  // namespace vexa
