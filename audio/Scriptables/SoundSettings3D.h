// How a sound effect behaves in 3D: distances, rolloff, blend and air absorption, shared by any number of effects.
#pragma once

#include "engine/audio/AudioTypes.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/DataAsset.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class SoundSettings3D : public engine::DataAsset {
public:
    float dopplerLevel = 0.0f;
    int spread = 0;  // degrees
    float blend = 1.0f;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    float reverbZoneMix = 1.0f;
    engine::AudioRolloffMode rolloffMode = engine::AudioRolloffMode::Linear;
    bool useCustomVolumeCurves = false;
    bool useCustomBlendCurves = false;
    engine::AnimationCurve volumeCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    engine::AnimationCurve blendCurve = engine::AnimationCurve::Linear(1.0f, 0.0f, 0.0f, 1.0f);
    bool EnableAirAbsorption = false;
    float AirAbsorptionMinCutoff = 1000.0f;
    float AirAbsorptionMaxCutoff = 22000.0f;
    float MaxAirAbsorptionDistance = 5.0f;

    static void Reflect(engine::TypeBuilder<SoundSettings3D>& t);
};

}  // namespace vexa
