/*
 * Passes the time request to the publishing SDK, handing over the callback.
 */
#include "game/core/publishing/KorvelTimeSource.h"

#include <utility>

#include "publishing/Korvel.h"

namespace vexa {

void KorvelTimeSource::GetServerTime(std::function<void(std::int64_t)> onDone) {
    Korvel::GetServerTime(std::move(onDone));
}

}  // namespace vexa
