// The publishing SDK's process-wide state and its start-up; for now the settings file it keeps beside the
// preference store.
#pragma once

#include <filesystem>

#include "publishing/KorvelSavedSettings.h"

namespace vexa {

class KorvelManager {
public:
    static constexpr const char* SettingsFileName = "KorvelSettings.json";

    // The settings file in the application's data folder.
    static const std::filesystem::path& korvelSavePath();
    static void SetSettingsPath();
    static const KorvelSavedSettings& korvelSavedSettings();

    // Flushes the preferences, then copies the twelve values into the settings file, replacing it whole.
    static void SaveSettings();
    // When the preferences have lost the device id and the file is there, writes the file's values back.
    static void LoadSettings();

    static void ResetForTests();
};

}  // namespace vexa
