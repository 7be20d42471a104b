// The small enums the layered player, its transitions and its callers share.
#pragma once

#include <cstdint>

namespace engine {

// How a fade's duration is read: FixedSpeed takes the duration for a whole 0 to 1 change (a shorter change is
// quicker), FixedDuration takes it whatever the distance.
enum class FadeMode : std::uint8_t { FixedSpeed = 0, FixedDuration = 1 };

// Which frame time advances a player.
enum class AnimationUpdateMode : std::uint8_t { Normal = 0, UnscaledTime = 1 };

// A clip's wrap mode, with the values authored clips use.
enum class WrapMode : std::uint8_t { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

}  // namespace engine
