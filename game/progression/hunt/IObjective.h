// An objective shown as a row of the hunt and raid displays: its progress, icon and what its magnifier reveals. The
// rows read nothing else, so every objective kind of the game answers through this.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "game/core/config/SpriteRef.h"

namespace engine {
class Transform;
}

namespace vexa {

class IObjective {
public:
    virtual ~IObjective() = default;
    // Raised after every change of progress.
    engine::Event<> Progressed;

    virtual SpriteRef GetIcon() const = 0;
    virtual std::string GetProgressString() const = 0;
    // The row's fill, 0..1 (1 = done).
    virtual float GetProgress() const = 0;
    virtual bool IsCompleted() const = 0;
    // None: the row offers no reveal.
    virtual engine::Transform* GetRevealTarget() const { return nullptr; }
};

}  // namespace vexa
