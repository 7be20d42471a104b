// The screen shown while playing: the game's start screen. `Setup` runs each time it is shown; the first one
// initialises the HUD's widgets that follow the level (the portrait, the quest-item strip, the quest banner).
#pragma once

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "framework/ui/Panel.h"

namespace vexa {

class UIPlayerDisplay;
class UIQuestDisplay;
class UIQuestItemDisplay;

class UIGameplayPanel : public Panel {
public:
    void Setup();
    int setups() const { return _setups; }
    UIPlayerDisplay* GetPlayerDisplay() const { return _playerDisplay.Get(); }
    UIQuestItemDisplay* GetQuestItemDisplay() const { return _questItemDisplay.Get(); }
    UIQuestDisplay* GetQuestDisplay() const { return _questDisplay.Get(); }

    static void Reflect(engine::TypeBuilder<UIGameplayPanel>& t);

private:
    engine::Ref<UIPlayerDisplay> _playerDisplay;
    engine::Ref<UIQuestItemDisplay> _questItemDisplay;
    engine::Ref<UIQuestDisplay> _questDisplay;
    int _setups = 0;
};

}  // namespace vexa
