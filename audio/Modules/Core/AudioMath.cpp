/*
 * Converts between linear volume and decibels, so 0.5 becomes about -6 dB and -20 dB becomes 0.1.
 */
#include "audio/Modules/Core/AudioMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vexa {

float AudioMath::LinearToDb(float linearVolume) {
    const float tolerance = std::max(1e-6f * std::abs(linearVolume), 8.0f * std::numeric_limits<float>::denorm_min());
    // Catches 0 before the logarithm, which would give minus infinity; a small volume such as
    // 0.00001 passes and gives -100, below MinDb.
    if (std::abs(linearVolume) < tolerance) return MinDb;
    return 20.0f * std::log10(linearVolume);
}

float AudioMath::DbToLinear(float db) {
    return std::pow(10.0f, db / 20.0f);
}

}  // namespace vexa
