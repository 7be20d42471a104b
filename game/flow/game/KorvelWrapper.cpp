/*
 * Forwards the server time request to the SDK, moving the callback along.
 */
#include "game/flow/game/KorvelWrapper.h"

#include <utility>

#include "publishing/Korvel.h"

namespace vexa {

void KorvelWrapper::GetServerTime(std::function<void(std::int64_t)> onDone) {
    Korvel::GetServerTime(std::move(onDone));
}

}  // namespace vexa
