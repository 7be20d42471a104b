// How code below the progression layer (an enemy human's death) counts an achievement step without reaching up to the
// achievement manager, which binds itself here when its library is linked.
#pragma once

#include "game/core/types/AchievementType.h"

namespace vexa {

class AchievementCounter {
public:
    using Handler = void (*)(AchievementType type, int value);

    // Nothing happens while no manager is bound (a program without the progression layer).
    static void AddAchievement(AchievementType type, int value) {
        if (_handler != nullptr) _handler(type, value);
    }
    // The previous handler, so that a test can put it back.
    static Handler Bind(Handler handler) {
        Handler previous = _handler;
        _handler = handler;
        return previous;
    }

private:
    // A code binding made once at start-up, not game state: no process reset clears it.
    static inline Handler _handler = nullptr;
};

}  // namespace vexa
