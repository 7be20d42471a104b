// A set of sound effects that share one concurrency limit and, optionally, one minimum delay between starts.
#pragma once

#include "engine/core/DataAsset.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class PolyGroup : public engine::DataAsset {
public:
    float MinimumDelayForGroup = 0.01f;  // seconds of real time; only when UseSoundEffectMinimumTime is off
    int MaxConcurrentSoundsForGroup = 15;
    bool UseSoundEffectMinimumTime = true;

    static void Reflect(engine::TypeBuilder<PolyGroup>& t);
};

}  // namespace vexa
