/*
 * Reaches the game's databases and the floating texts through The, testing each link on the way,
 * so the squad's screens can ask without knowing which service is up.
 */
#include "game/ui/squad/SquadLookups.h"

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/MinionInfo.h"
#include "game/core/config/SpriteDatabase.h"
#include "game/core/config/UnitsDatabase.h"
#include "game/core/services/The.h"
#include "game/core/ui/FloatingUITextManager.h"

namespace vexa {

// Null can mean that the resources or the database are missing, so callers have to check the
// result.
MinionInfo* SquadLookups::Info(AgentType type) {
    GameResources* resources = The::TryResources();
    const UnitsDatabase* units = resources != nullptr ? resources->UnitsDatabase() : nullptr;
    return units != nullptr ? units->GetMinionInfo(type) : nullptr;
}

SpriteRef SquadLookups::UpgradeIcon(AgentType type, int levelIndex) {
    GameResources* resources = The::TryResources();
    const SpriteDatabase* sprites = resources != nullptr ? resources->SpriteDatabase() : nullptr;
    // Without a database the answer is a default-made SpriteRef, not an error.
    return sprites != nullptr ? sprites->GetMinionUpgradeIcon(type, levelIndex) : SpriteRef();
}

void SquadLookups::SayLocked(const engine::Component& at) {
    constexpr float kDistance = 150.0f;
    constexpr float kDuration = 1.0f;
    // The text starts at the element's own position; with no text manager the tap stays silent.
    if (FloatingUITextManager* texts = The::TryFloatingUIText())
        texts->Spawn("LOCKED", at.transform().position(), kDistance, kDuration);
}

}  // namespace vexa
