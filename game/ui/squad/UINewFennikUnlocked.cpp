/*
 * Switches a banner on for one minion type and fills it from that type's info, or switches it off.
 * Show keeps the portrait as a sprite reference that iconName hands out, while the text goes
 * straight to the label.
 */
#include "game/ui/squad/UINewFennikUnlocked.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/core/config/MinionInfo.h"
#include "game/core/utils/TextFormat.h"
#include "game/ui/squad/SquadLookups.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<UINewFennikUnlocked> registrar("UINewFennikUnlocked");
}

void UINewFennikUnlocked::Show(AgentType type) {
    sceneObject().SetActive(true);
    const MinionInfo* info = SquadLookups::Info(type);
    if (info == nullptr) return;
    _iconName = info->Portrait();
    // A name such as "Ember" becomes "EMBER", a line break, then "UNLOCKED!".
    if (engine::Text* label = _unlockedLabel.Get())
        label->SetText(TextFormat::Fill(LabelFormat, {TextFormat::ToUpperInvariant(info->Name())}));
}

void UINewFennikUnlocked::Hide() {
    sceneObject().SetActive(false);
}

void UINewFennikUnlocked::Reflect(engine::TypeBuilder<UINewFennikUnlocked>& t) {
    t.Field("_fennikIcon", &UINewFennikUnlocked::_fennikIcon)
        .Field("_unlockedLabel", &UINewFennikUnlocked::_unlockedLabel);
}

}  // namespace vexa
