// Decibel conversions for mixer volumes: -80 dB is the mixer's silence.
#pragma once

namespace vexa {

class AudioMath {
public:
    static constexpr float MinDb = -80.0f;
    static constexpr float MaxDb = 0.0f;

    // -80 for a volume of 0 (within float precision), else 20 log10(v) with no clamp: a negative volume gives NaN.
    static float LinearToDb(float linearVolume);
    static float DbToLinear(float db);
};

}  // namespace vexa
