// A character's speech bubble over the world: its icon, its name and a line that types itself in, taking the same
// time whatever its length.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/Popover.h"

namespace vexa {

class UIRandomSpeech : public Popover {
public:
    void SetupAndShow(const engine::Vector3& position, engine::Sprite* characterIcon, const std::string& characterName,
                      const std::string& line);
    void Show(const engine::Vector3& position) override;

    static void Reflect(engine::TypeBuilder<UIRandomSpeech>& t);

private:
    engine::Ref<engine::Text> _characterName;
    engine::Ref<engine::Text> _dialogueText;
    engine::Ref<engine::Image> _characterIcon;
    float _dialogueSpeed = 0.5f;
    engine::Tween _tween;
};

}  // namespace vexa
