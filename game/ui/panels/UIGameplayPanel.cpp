#include "game/ui/panels/UIGameplayPanel.h"

#include "engine/reflect/Reflect.h"
#include "game/ui/hud/UIPlayerDisplay.h"
#include "game/ui/hud/UIQuestItemDisplay.h"
#include "game/ui/quests/UIQuestDisplay.h"

namespace vexa {

void UIGameplayPanel::Setup() {
    if (_setups++ > 0) return;
    if (UIPlayerDisplay* portrait = _playerDisplay.Get()) portrait->Init();
    if (UIQuestItemDisplay* strip = _questItemDisplay.Get()) strip->Init();
    if (UIQuestDisplay* banner = _questDisplay.Get()) banner->Init();
}

void UIGameplayPanel::Reflect(engine::TypeBuilder<UIGameplayPanel>& t) {
    t.Base<Panel>()
        .Field("_playerDisplay", &UIGameplayPanel::_playerDisplay)
        .Field("_questItemDisplay", &UIGameplayPanel::_questItemDisplay)
        .Field("_questDisplay", &UIGameplayPanel::_questDisplay);
}

namespace {
const engine::TypeRegistrar<UIGameplayPanel> registrar("UIGameplayPanel");
}

}  // namespace vexa
