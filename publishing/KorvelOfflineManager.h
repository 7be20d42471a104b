// Measures how long the backend stays unreachable while the game runs, books it into a preference in slices of at
// least the threshold, and reports the total as "offline_time" once the backend answers again. The probe never
// blocks the frame: each tick asks the time service and goes on when the answer arrives.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Routine.h"

namespace vexa {

class KorvelOfflineManager {
public:
    static constexpr float TickSeconds = 1.0f;

    // Starts the loop on the SDK's component (again, if it ran): a tick at once, then one a second.
    static void StartTracking();
    // Stops the loop when offline tracking is enabled; nothing when it never ran. A stretch still open is booked.
    static void CancelOfflineTask();
    // Ends the stretch in progress: what it has not booked yet is booked when the stretch as a whole counts. The
    // next reachable tick, the loop's end and the application's quit close it; the quit's flush keeps it.
    static void CloseStretch();
    static bool tracking();

    // One tick: `now` is unscaled game time in seconds, `serverTime` the probe's answer (-1: unreachable).
    static void OfflineTimeTracker(double now, std::int64_t serverTime);
    // Whole seconds, halves to even.
    static std::string AdjustTimeForAnalytics(double seconds);
    static void SendEvent(const std::string& context);
    static bool IsServerOffline(std::int64_t serverTime) { return serverTime == -1; }
    static bool isServerOffline();
    static float WaitForSecounds();

    static void ResetForTests();

private:
    // A member, not a static: clang 14 cannot compile a static coroutine under the fuzzer's coverage together with
    // both sanitizers.
    engine::Routine OfflineTimePingRoutine();
    static void StartProbe();
    static void Book(double seconds);
};

}  // namespace vexa
