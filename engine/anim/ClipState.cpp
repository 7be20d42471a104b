/*
 * Reads length and looping from the clip on every call; without a clip the length is 0 and it
 * doesn't loop.
 */
#include "engine/anim/ClipState.h"

#include "engine/anim/AnimationClip.h"

namespace engine {

ClipState::ClipState(AnimationClip* clip) : clip_(clip) {}

float ClipState::Length() const {
    const AnimationClip* clip = clip_.Get();
    return clip != nullptr ? clip->length : 0.0f;
}

bool ClipState::IsLooping() const {
    const AnimationClip* clip = clip_.Get();
    return clip != nullptr && clip->isLooping();
}

}  // namespace engine
