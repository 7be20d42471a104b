// `QuestHintHelper`: the guides a quest runs when it starts, as bit flags (several may be set).
#pragma once

namespace vexa {

enum class QuestHintHelper : int {
    None = 0,
    ShowPointer = 1,
    PanCameraOnStart = 2,
    ShowFloatingArrow = 4,
};

}  // namespace vexa
