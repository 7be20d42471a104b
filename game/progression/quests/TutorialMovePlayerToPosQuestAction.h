// `TutorialMovePlayerToPosQuestAction`: puts the player at an authored point before a quest starts.
#pragma once

#include "engine/core/Math.h"
#include "game/progression/quests/PreQuestAction.h"

namespace vexa {

class TutorialMovePlayerToPosQuestAction : public PreQuestAction {
public:
    // Nothing without a level player.
    void Apply() override;

    static void Reflect(engine::TypeBuilder<TutorialMovePlayerToPosQuestAction>& t);

private:
    engine::Vector3 _position{0.0f};
};

}  // namespace vexa
