// The engine's quality levels (0 is the lowest) and its vertical sync. Headless runs have two levels, "Low" and
// "High", and start at the highest, as a build configured for strong devices does.
#pragma once

#include <string>
#include <vector>

namespace engine {

class QualitySettings {
public:
    static const std::vector<std::string>& names();
    static int count();

    static int GetQualityLevel();
    // Clamped into the levels that exist, so a stored index from a build with more levels still lands on one.
    static void SetQualityLevel(int index);

    // Display refreshes per frame: 0 (off) to 4.
    static int vSyncCount();
    static void SetVSyncCount(int count);

    // Replaces the levels (at least one; an empty list is refused) and clamps the current level into them.
    static void SetLevels(std::vector<std::string> levelNames);

    static void ResetForTests();
};

}  // namespace engine
