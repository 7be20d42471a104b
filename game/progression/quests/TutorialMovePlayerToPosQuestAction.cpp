/*
 * Moves the level's player to a position read from authored data, and registers the action by name
 * so that such data can create it.
 */
#include "game/progression/quests/TutorialMovePlayerToPosQuestAction.h"

#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/actors/player/Player.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/services/The.h"

namespace vexa {

void TutorialMovePlayerToPosQuestAction::Apply() {
    const ILevelServices* level = The::TryLevelServices();
    vexa::Player* player = level != nullptr ? level->Player() : nullptr;
    // Sets the position outright, with no walk or path in between.
    if (player != nullptr) player->transform().SetPosition(_position);
}

void TutorialMovePlayerToPosQuestAction::Reflect(engine::TypeBuilder<TutorialMovePlayerToPosQuestAction>& t) {
    // The base is declared too, so its reflected fields stay part of this type.
    t.Base<PreQuestAction>().Field("_position", &TutorialMovePlayerToPosQuestAction::_position);
}

namespace {
const engine::TypeRegistrar<TutorialMovePlayerToPosQuestAction> registrar("TutorialMovePlayerToPosQuestAction");
}

}  // namespace vexa
