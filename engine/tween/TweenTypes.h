// The enums of the tween module: eases, loop kinds and update clocks, shared by the handles and authored settings.
#pragma once

#include <cstdint>

namespace engine {

// Unset (0) stands for the library default, OutQuad, wherever an ease is read.
enum class Ease : std::uint8_t {
    Unset = 0,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// What a new loop does: start over, run back the way it came, or go on from where the last one ended.
enum class LoopType : std::uint8_t { Restart, Yoyo, Incremental };

// The clock a tween runs on. Unscaled tweens run while the time scale is 0 (a pausing panel's own animation).
enum class UpdateType : std::uint8_t { Scaled, Unscaled, Fixed };

namespace detail {

// Names one tween in the module's slot table; a reused slot gets a new generation, so old keys find nothing.
struct TweenKey {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0 never names a tween
    bool operator==(const TweenKey&) const = default;
};

}  // namespace detail

}  // namespace engine
