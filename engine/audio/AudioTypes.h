// Small shared audio enums, kept apart so sources, mixers and the output name them without including each other.
#pragma once

#include <cstdint>

namespace engine {

// How a 3D source's level falls with distance between its minimum and maximum distance.
enum class AudioRolloffMode : std::uint8_t {
    Logarithmic = 0,  // min / distance
    Linear = 1,       // straight down to silence at the maximum distance
    Custom = 2,       // the source's rolloff curve over distance / maximum distance
};

// What an exposed mixer parameter drives on its group.
enum class AudioMixerParameterKind : std::uint8_t {
    Volume,  // decibels
    Cutoff,  // low-pass cutoff in hertz
};

}  // namespace engine
