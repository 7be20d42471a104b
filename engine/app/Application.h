// What the game asks of the running application: version, platform, data folder, quitting, focus and pause.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Event.h"

namespace engine {

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2
};

class Application {
public:
    static std::string version();  // from the build
    static std::string platform();
    static bool isPlaying() { return true; }

    static const std::filesystem::path& dataPath();
    static void SetDataPath(std::filesystem::path path);

    // Asks the runner to end after the current frame, the way the game quits.
    static void Quit();
    static bool quitRequested();

    // The headless runner (or the window) raises these; components get their focus and pause hooks.
    static void RaiseFocus(bool focused);
    static void RaisePause(bool paused);
    static bool isFocused();
    static Event<bool> focusChanged;
    static Event<bool> pauseChanged;

    // What the device reports of its connection; headless runs report a local network, tests set it.
    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    // Frames per second the game asks for; -1 (the default, and what any value of 0 or below becomes) leaves the pace
    // to the platform. The headless runner keeps its own virtual pace whatever is asked.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    static void ResetForTests();
};

}  // namespace engine
