// The screen shown while playing: the game's start screen. `Setup` runs each time it is shown; the first one
// initialises the HUD's widgets that follow the level (the portrait, the quest-item strip).
#pragma once

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "framework/ui/Panel.h"

namespace vexa {

class UIPlayerDisplay;
class UIQuestItemDisplay;

class UIGameplayPanel : public Panel {
public:
    void Setup();
    int setups() const { return _setups; }
    UIPlayerDisplay* GetPlayerDisplay() const { return _playerDisplay.Get(); }
    UIQuestItemDisplay* GetQuestItemDisplay() const { return _questItemDisplay.Get(); }

    static void Reflect(engine::TypeBuilder<UIGameplayPanel>& t);

private:
    engine::Ref<UIPlayerDisplay> _playerDisplay;
    engine::Ref<UIQuestItemDisplay> _questItemDisplay;
    int _setups = 0;
};

}  // namespace vexa
