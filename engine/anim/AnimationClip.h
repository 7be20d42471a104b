// A clip as data: its length, wrap mode and timed events; no curves, since nothing here is skinned or drawn.
#pragma once

#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/AnimationTypes.h"
#include "engine/core/DataAsset.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {

class AnimationClip : public DataAsset {
public:
    float length = 1.0f;
    WrapMode wrapMode = WrapMode::Default;
    // Played by the legacy clip player rather than the layered one.
    bool legacy = false;
    std::vector<AnimationEvent> events;

    bool isLooping() const { return wrapMode == WrapMode::Loop || wrapMode == WrapMode::PingPong; }

    static void Reflect(TypeBuilder<AnimationClip>& t);
};

}  // namespace engine
