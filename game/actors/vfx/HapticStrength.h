// `HapticStrength`: how hard a haptic pulse is; the value is the pulse strength handed to the haptics.
#pragma once

namespace vexa {

enum class HapticStrength : int { Low = 0, Medium = 1, High = 2 };

}  // namespace vexa
