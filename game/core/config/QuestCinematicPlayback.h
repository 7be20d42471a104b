// `QuestCinematicPlayback`: the moment of a quest at which its cut-scene is requested.
#pragma once

namespace vexa {

enum class QuestCinematicPlayback : int {
    DontPlay = 0,
    OnQuestStart = 1,
    OnQuestComplete = 2,
    OnQuestClaim = 3,
};

}  // namespace vexa
