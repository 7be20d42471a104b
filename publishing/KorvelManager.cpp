#include "publishing/KorvelManager.h"

#include <system_error>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/json/PlainJson.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/Preferences.h"
#include "publishing/KorvelPrefKeys.h"

namespace vexa {
namespace {

using engine::Preferences;
using Keys = KorvelPrefKeys;

struct State {
    std::filesystem::path savePath;
    KorvelSavedSettings saved;
};

State& S() {
    static State state;
    return state;
}

const engine::ProcessReset reset{[] { KorvelManager::ResetForTests(); }};

}  // namespace

const std::filesystem::path& KorvelManager::korvelSavePath() {
    return S().savePath;
}

void KorvelManager::SetSettingsPath() {
    S().savePath = engine::Application::dataPath() / SettingsFileName;
}

const KorvelSavedSettings& KorvelManager::korvelSavedSettings() {
    return S().saved;
}

void KorvelManager::SaveSettings() {
    // A failed flush is logged by the store and retried with the next one; the file is written either way.
    (void)Preferences::Flush();
    KorvelSavedSettings& s = S().saved;
    s.deviceId = Preferences::GetString(Keys::DeviceId);
    s.source = Preferences::GetString(Keys::Source);
    s.campaign = Preferences::GetString(Keys::Campaign);
    s.creative = Preferences::GetString(Keys::Creative);
    s.tracker = Preferences::GetString(Keys::Tracker);
    s.externalDeviceId = Preferences::GetString(Keys::ExternalDeviceId);
    s.sourceAppId = Preferences::GetString(Keys::SourceAppId);
    s.offlineTime = Preferences::GetFloat(Keys::OfflineTime);
    s.level = Preferences::GetInt(Keys::Level);
    s.stage = Preferences::GetInt(Keys::Stage);
    s.trackingPopupShown = Preferences::GetInt(Keys::TrackingPopupShown) == 1;
    s.registeredSKAD = Preferences::GetInt(Keys::RegisteredSKAD) == 1;

    engine::Result<std::string> text = engine::PlainJson::ToJson(s);
    if (!text) {
        engine::Log::Error("Setting save exception: " + text.error().message);
        return;
    }
    // Replaced whole, so a crash while writing keeps the previous copy rather than a torn one.
    if (auto written = engine::WriteFileAtomic(S().savePath, *text); !written)
        engine::Log::Error("Setting save exception: " + written.error().message);
}

void KorvelManager::LoadSettings() {
    std::error_code ec;
    if (S().savePath.empty() || !std::filesystem::exists(S().savePath, ec)) return;
    engine::Result<std::string> text = engine::ReadFile(S().savePath);
    if (!text) {
        engine::Log::Error("Error loading settings from JSON: " + text.error().message);
        return;
    }
    engine::Result<KorvelSavedSettings> read = engine::PlainJson::FromJson<KorvelSavedSettings>(*text);
    if (!read) {
        engine::Log::Error("Error loading settings from JSON: " + read.error().message);
        return;
    }
    if (Preferences::HasKey(Keys::DeviceId)) return;
    const KorvelSavedSettings& r = *read;
    Preferences::SetString(Keys::DeviceId, r.deviceId);
    Preferences::SetString(Keys::Source, r.source);
    Preferences::SetString(Keys::Campaign, r.campaign);
    Preferences::SetString(Keys::Creative, r.creative);
    Preferences::SetString(Keys::Tracker, r.tracker);
    Preferences::SetString(Keys::ExternalDeviceId, r.externalDeviceId);
    Preferences::SetString(Keys::SourceAppId, r.sourceAppId);
    Preferences::SetFloat(Keys::OfflineTime, r.offlineTime);
    Preferences::SetInt(Keys::Level, r.level);
    Preferences::SetInt(Keys::Stage, r.stage);
    Preferences::SetInt(Keys::TrackingPopupShown, r.trackingPopupShown ? 1 : 0);
    Preferences::SetInt(Keys::RegisteredSKAD, r.registeredSKAD ? 1 : 0);
    (void)Preferences::Flush();
}

void KorvelManager::ResetForTests() {
    S() = State{};
}

}  // namespace vexa
