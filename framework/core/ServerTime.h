// Server-side unix time derived from one good fetch and the real time since. A fetch asks the source and goes on:
// its answer arrives on the main thread, one fetch at a time with a time limit; a failed one is not tried again
// before a back-off, and until a fetch succeeds the time handed out is the device's clock, never a failure value.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/core/IServerTimeSource.h"

namespace vexa {

class ServerTime {
public:
    // A fetch still unanswered this long after it started counts as failed (the source's own limit is 3 s).
    static constexpr double kFetchTimeLimit = 5.0;
    // The wait after a failed fetch, doubled after each further failure up to the longest.
    static constexpr double kFirstBackoff = 10.0;
    static constexpr double kLongestBackoff = 300.0;

    // The server time once a fetch succeeded; the device's unix time until then. Starts a fetch when none is known.
    static std::int64_t Now();
    // Whether a server time is known. When none is and the network is reachable, starts a fetch (unless one is under
    // way or the back-off after a failure has not passed) and answers from what is known now, without waiting.
    static bool IsValid();

    // Where the time comes from (the publishing layer installs its call); without one no fetch is made.
    static void SetSource(std::shared_ptr<IServerTimeSource> source);
    static void ResetForTests();

private:
    static void StartFetch();
    static void GiveUpOnALateFetch();
    static void Answered(int fetch, std::int64_t answer);
};

}  // namespace vexa
