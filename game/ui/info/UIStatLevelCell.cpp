/*
 * Turns three numbers, the cell's level, the player's level and the top level, into the set of
 * visible parts. Init also asks LevelIcon, which each subclass supplies, for the icon and keeps
 * the resulting sprite reference. A part that isn't bound is skipped when switching and reads as
 * not shown.
 */
#include "game/ui/info/UIStatLevelCell.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/PlayerStatsIconDatabase.h"
#include "game/core/services/The.h"

namespace vexa {

namespace {

const engine::TypeRegistrar<UIStatLevelCell> registrar("UIStatLevelCell");

void Show(const engine::Ref<engine::SceneObject>& part, bool shown) {
    if (engine::SceneObject* object = part.Get()) object->SetActive(shown);
}

}  // namespace

bool UIStatLevelCell::Shown(const engine::Ref<engine::SceneObject>& part) {
    const engine::SceneObject* object = part.Get();
    return object != nullptr && object->activeSelf();
}

// With the player at level 3 of 5, cell 2 is unlocked with both bars, cell 3 is unlocked with the
// mark and the plain bar, and cell 5 is locked without a bar.
void UIStatLevelCell::Init(int level, int playerLevel, int maxLevels) {
    _level = level;
    const GameResources* resources = The::TryResources();
    const PlayerStatsIconDatabase* icons = resources != nullptr ? resources->PlayerStatsIcons() : nullptr;
    _portraitSprite = icons != nullptr ? LevelIcon(*icons, level) : SpriteRef();
    const bool reached = playerLevel >= level;
    Show(_unlocked, reached);
    Show(_locked, !reached);
    // The bar leads to the next level: walked once the player is past this one, there at all only below the top.
    Show(_activeBar, level < playerLevel);
    Show(_bar, level < maxLevels);
    Show(_mark, level == playerLevel);
}

void UIStatLevelCell::Reflect(engine::TypeBuilder<UIStatLevelCell>& t) {
    t.Field("_portrait", &UIStatLevelCell::_portrait)
        .Field("_unlocked", &UIStatLevelCell::_unlocked)
        .Field("_locked", &UIStatLevelCell::_locked);
}

}  // namespace vexa
