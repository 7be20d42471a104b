// A character's speech bubble told in pictures: they appear one after another, each with the bubble's sound.
#pragma once

#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/Popover.h"

namespace vexa {

class SoundEffect;

class UIRandomVisualSpeech : public Popover {
public:
    void SetupAndShow(const engine::Vector3& position, engine::Sprite* characterIcon, const std::string& characterName,
                      const std::vector<engine::Ref<engine::Sprite>>& pictures);
    void Show(const engine::Vector3& position) override;
    // The sound is looked up again for each picture, so a change made during a show is heard from
    // the next picture on.
    void SetSoundEffect(SoundEffect* sound);
    void OnDisable() override;

    static void Reflect(engine::TypeBuilder<UIRandomVisualSpeech>& t);

private:
    void ShowPicture(engine::Sprite* picture);

    engine::Ref<engine::Text> _characterName;
    engine::Ref<engine::Image> _characterIcon;
    engine::Ref<engine::Template> _visualDialogueCell;
    engine::Ref<engine::Transform> _visualDialogueContainer;
    // The wait after each picture, not the length of the whole show: five pictures at 0.5 take 2.5
    // in all.
    float _dialogueSpeed = 0.5f;
    // Kept after the show, so calling Show directly plays the same pictures again.
    std::vector<engine::Ref<engine::Sprite>> _visualDialogue;
    engine::Sequence _tween;
    engine::Ref<SoundEffect> _soundEffect;
};

}  // namespace vexa
