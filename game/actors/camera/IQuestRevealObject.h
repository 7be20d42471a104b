// A quest's reveal object as the quest camera reveal sees it: where to look and the routine it runs while shown.
// The quest reveal object implements it on its own component.
#pragma once

#include "engine/core/Routine.h"

namespace engine {
class Transform;
}

namespace vexa {

class IQuestRevealObject {
public:
    virtual ~IQuestRevealObject() = default;
    // Its configured reveal transform, else its own.
    virtual engine::Transform* RevealTarget() const = 0;
    // Its reveal event, then its reveal delay.
    virtual engine::Routine Reveal() = 0;
};

}  // namespace vexa
