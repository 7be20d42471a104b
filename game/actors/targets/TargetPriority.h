// `TargetPriority`: which target an attacker picks first among those in reach; higher first.
#pragma once

#include <cstdint>

namespace vexa {

enum class TargetPriority : std::int32_t { Low = 0, Medium = 1, High = 2 };

}  // namespace vexa
