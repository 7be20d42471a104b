/*
 * Fills in the bubble's icon, name and line, then types the line by tweening the number of visible
 * characters from 0 up to the full count. The line has to be set before Show runs, since Show
 * takes the count from whatever the text holds at that moment. Showing again kills the running
 * tween and types from the start.
 */
#include "game/core/ui/UIRandomSpeech.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/tween/Tweens.h"

namespace vexa {

void UIRandomSpeech::SetupAndShow(const engine::Vector3& position, engine::Sprite* characterIcon,
                                  const std::string& characterName, const std::string& line) {
    if (engine::Image* icon = _characterIcon.Get()) icon->SetSprite(characterIcon);
    if (engine::Text* name = _characterName.Get()) name->SetText(characterName);
    if (engine::Text* text = _dialogueText.Get()) text->SetText(line);
    Show(position);
}

void UIRandomSpeech::Show(const engine::Vector3& position) {
    Popover::Show(position);
    _tween.Kill();
    engine::Text* text = _dialogueText.Get();
    if (text == nullptr) return;
    text->SetMaxVisibleCharacters(0);
    // The callbacks may outlive the text, so they hold a Ref and check it on each call.
    const engine::Ref<engine::Text> target(text);
    // The last argument is the duration of the whole line, so at 0.5 a line of 20 characters types
    // at 40 a second and one of 100 at 200.
    _tween = engine::Tweens::To(
                 [target] {
                     engine::Text* t = target.Get();
                     return t != nullptr ? t->maxVisibleCharacters() : 0;
                 },
                 [target](int count) {
                     if (engine::Text* t = target.Get()) t->SetMaxVisibleCharacters(count);
                 },
                 text->characterCount(), _dialogueSpeed)
                 .From(0)
                 .SetEase(engine::Ease::Linear)
                 .SetTarget(text);
}

void UIRandomSpeech::Reflect(engine::TypeBuilder<UIRandomSpeech>& t) {
    t.Base<Popover>()
        .Field("_characterName", &UIRandomSpeech::_characterName)
        .Field("_dialogueText", &UIRandomSpeech::_dialogueText)
        .Field("_characterIcon", &UIRandomSpeech::_characterIcon)
        .Field("_dialogueSpeed", &UIRandomSpeech::_dialogueSpeed);
}

namespace {
const engine::TypeRegistrar<UIRandomSpeech> registrar("UIRandomSpeech");
}

}  // namespace vexa
