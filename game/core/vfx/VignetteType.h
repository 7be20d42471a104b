// `VignetteType`: the full-screen vignettes trigger volumes ask for. Stored as its number.
#pragma once

namespace vexa {

enum class VignetteType : int {
    Default = 0,
    Frost = 1,
    Toxic = 2,
};

}  // namespace vexa
