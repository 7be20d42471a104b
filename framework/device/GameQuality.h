// The quality level and frame rate the game runs at: the device rule, the player's stored choice, and the event that
// scene content follows. Main thread only.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/Event.h"

namespace vexa {

class ISystemRequirementsProvider;

class GameQuality {
public:
    // The new quality index, raised whenever an override is saved.
    static engine::Event<int> OnQualityIndexChanged;

    static constexpr std::string_view QUALITY_KEY = "QUALITY_SETTINGS";
    static constexpr std::string_view FRAMERATE_KEY = "FRAMERATE_SETTINGS";

    // -1 until first read; whoever deletes the stored override must set the quality cache back to -1 too.
    static inline int CachedQualityIndex = -1;
    static inline int CachedFramerateIndex = -1;

    // Chips too weak for the high level whatever memory the device has; matched by exact name.
    static constexpr std::array<std::string_view, 2> BAD_GPUS{"Adreno (TM) 308", "PowerVR Rogue GE8320"};

    // Once, by the start-up scene: keeps the thresholds and applies quality and frame rate.
    static void Init(const ISystemRequirementsProvider& provider);
    static void SetupQualitySettings();
    static void SetupFramerate();

    // The cached index, else the stored override, else the device rule.
    static int GetUserQualitySettingsIndex();
    static int GetUserFramerateIndex();
    // 0 -> 30, 1 -> 60, 2 -> 150 frames per second; anything else -> 60.
    static int GetFramerateFromIndex(int index);

    static bool IsHighQuality();
    static bool HasQualityOverride();
    static int GetQualityOverrideIndex();
    static int GetQualitySettingsIndexForDevice();

    // The settings switch and the frame-rate measurement: store the choice and apply it at once.
    static void SetSuggestedQuality(int index);
    static void SaveQualityOverrideIndex(int index);
    // Stores current + delta within 0..2; the engine's rate changes at the next SetupFramerate.
    static void UpdateFramerateIndex(int delta);

    static void ResetForTests();

private:
    static inline int _minSystemMemory = 0;
    static inline int _minGraphicsMemory = 0;
};

}  // namespace vexa
