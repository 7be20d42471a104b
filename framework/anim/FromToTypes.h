// The enumerations of the from-to components, stored as their numbers: what enabling does to a timer, how a loop
// follows the previous one, and which kind of renderer a fade drives.
#pragma once

#include <cstdint>

namespace vexa {

enum class EnableBehaviour : std::int32_t { Restart = 0, Continue = 1, Randomize = 2 };

// Yoyo runs every second loop backwards; Restart runs every loop forwards.
enum class LoopType : std::int32_t { Yoyo = 0, Restart = 1 };

enum class RendererType : std::int32_t { Sprite = 0, MeshMaterial = 1, UiImage = 2, UiGroup = 3 };

}  // namespace vexa
