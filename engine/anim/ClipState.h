// A state that plays one clip.
#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/Ref.h"

namespace engine {

class ClipState : public AnimationState {
public:
    explicit ClipState(AnimationClip* clip);

    // When this is null, the base class counts no event clips, so the state raises only its own
    // sequence's events.
    AnimationClip* Clip() const override { return clip_.Get(); }
    float Length() const override;
    bool IsLooping() const override;

private:
    Ref<AnimationClip> clip_;
};

}  // namespace engine
