// `SingleAnimation`: an animation asset that always plays its one clip.
#pragma once

#include "engine/anim/ClipTransition.h"
#include "game/actors/animation/Animation.h"

namespace vexa {

class SingleAnimation : public Animation {
public:
    const engine::ClipTransition* GetClip() const override { return &_clip; }

    static void Reflect(engine::TypeBuilder<SingleAnimation>& t);

private:
    engine::ClipTransition _clip;
};

}  // namespace vexa
