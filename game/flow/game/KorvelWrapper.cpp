#include "game/flow/game/KorvelWrapper.h"

#include <limits>

#include "publishing/Korvel.h"

namespace vexa {

std::int32_t KorvelWrapper::GetServerTime() {
    const std::int64_t time = Korvel::GetServerTime();
    if (time < -1 || time > std::numeric_limits<std::int32_t>::max()) return -1;
    return static_cast<std::int32_t>(time);
}

}  // namespace vexa
