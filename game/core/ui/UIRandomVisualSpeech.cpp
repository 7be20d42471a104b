/*
 * Plays a list of pictures into the bubble one at a time. Show clears the cells of the previous
 * run and builds a sequence that alternates a callback, which adds one cell and plays the sound,
 * with a fixed wait. The list is a member that Show reads, so SetupAndShow stores it first.
 */
#include "game/core/ui/UIRandomVisualSpeech.h"

#include "audio/Scriptables/SoundEffect.h"
#include "engine/content/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/tween/Tweens.h"
#include "framework/utils/Extensions.h"
#include "game/core/ui/UIVisualDialogueCell.h"

namespace vexa {

void UIRandomVisualSpeech::SetupAndShow(const engine::Vector3& position, engine::Sprite* characterIcon,
                                        const std::string& characterName,
                                        const std::vector<engine::Ref<engine::Sprite>>& pictures) {
    if (engine::Image* icon = _characterIcon.Get()) icon->SetSprite(characterIcon);
    if (engine::Text* name = _characterName.Get()) name->SetText(characterName);
    _visualDialogue = pictures;
    Show(position);
}

void UIRandomVisualSpeech::SetSoundEffect(SoundEffect* sound) {
    _soundEffect = engine::Ref<SoundEffect>(sound);
}

void UIRandomVisualSpeech::Show(const engine::Vector3& position) {
    Popover::Show(position);
    if (_visualDialogue.empty()) return;
    if (engine::Transform* container = _visualDialogueContainer.Get()) Extensions::DestroyChildren(*container);
    _tween.Kill();
    _tween = engine::Tweens::NewSequence();
    for (const engine::Ref<engine::Sprite>& picture : _visualDialogue) {
        // Captures the picture by value, so replacing the list later does not disturb callbacks
        // already queued. With three pictures and a wait of 0.5, they appear at 0, 0.5 and 1, and
        // the sequence ends at 1.5.
        _tween.AppendCallback([this, picture] { ShowPicture(picture.Get()); });
        _tween.AppendInterval(_dialogueSpeed);
    }
    _tween.SetTarget(this);
}

void UIRandomVisualSpeech::ShowPicture(engine::Sprite* picture) {
    engine::Template* cellTemplate = _visualDialogueCell.Get();
    engine::Transform* container = _visualDialogueContainer.Get();
    if (cellTemplate != nullptr) {
        // Created under the container, which is how DestroyChildren in Show finds the cell on the
        // next run.
        engine::SceneObject* cell = engine::Instantiate(*cellTemplate, container);
        if (auto* view = cell != nullptr ? cell->GetComponent<UIVisualDialogueCell>() : nullptr)
            view->SetDialogueImage(picture, true);
    }
    // Outside the template check, so the sound plays even when no cell could be made.
    if (SoundEffect* sound = _soundEffect.Get()) SoundEffect::Play2D(sound, this);
}

// The queued callbacks hold a raw pointer to this bubble; killing the sequence stops further
// pictures and sounds once it is disabled.
void UIRandomVisualSpeech::OnDisable() {
    _tween.Kill();
}

void UIRandomVisualSpeech::Reflect(engine::TypeBuilder<UIRandomVisualSpeech>& t) {
    t.Base<Popover>()
        .Field("_characterName", &UIRandomVisualSpeech::_characterName)
        .Field("_characterIcon", &UIRandomVisualSpeech::_characterIcon)
        .Field("_visualDialogueCell", &UIRandomVisualSpeech::_visualDialogueCell)
        .Field("_visualDialogueContainer", &UIRandomVisualSpeech::_visualDialogueContainer)
        .Field("_dialogueSpeed", &UIRandomVisualSpeech::_dialogueSpeed)
        .Field("_visualDialogue", &UIRandomVisualSpeech::_visualDialogue)
        .Field("_soundEffect", &UIRandomVisualSpeech::_soundEffect);
}

namespace {
const engine::TypeRegistrar<UIRandomVisualSpeech> registrar("UIRandomVisualSpeech");
}

}  // namespace vexa
