/*
 * Puts the icon for a power's level on an image, once on enable and again each time the power's
 * event fires. Derived classes supply the level, the icon lookup and the event; this base does the
 * wiring and the drawing.
 */
#include "game/ui/hud/UIStatIconSwapper.h"

#include "engine/reflect/TypeRegistrar.h"
#include "engine/ui/Image.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/PlayerStatsIconDatabase.h"
#include "game/core/config/SpriteRefs.h"
#include "game/core/services/The.h"

namespace vexa {

void UIStatIconSwapper::UpdateIcon() {
    engine::Image* icon = _icon.Get();
    GameResources* resources = The::TryResources();
    const PlayerStatsIconDatabase* icons = resources != nullptr ? resources->PlayerStatsIcons() : nullptr;
    if (icon == nullptr || icons == nullptr) return;
    // The offset is added before the lookup: level 3 with an offset of 1 asks for the icon of
    // level 4.
    icon->SetSprite(SpriteRefs::Resolve(IconAt(*icons, Level() + _levelOffset)));
}

void UIStatIconSwapper::OnEnable() {
    Gained().Add(this, &UIStatIconSwapper::UpdateIcon);
    UpdateIcon();
}

void UIStatIconSwapper::OnDisable() {
    // Gained must return the same event here as in OnEnable, or the handler stays registered.
    Gained().Remove(this, &UIStatIconSwapper::UpdateIcon);
}

void UIStatIconSwapper::Reflect(engine::TypeBuilder<UIStatIconSwapper>& t) {
    t.Field("_icon", &UIStatIconSwapper::_icon).Field("_levelOffset", &UIStatIconSwapper::_levelOffset);
}

namespace {
const engine::TypeRegistrar<UIStatIconSwapper> registrar("UIStatIconSwapper");
}

}  // namespace vexa
