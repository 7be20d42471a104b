/*
 * Chooses the quality level and frame rate and applies them to the engine. A stored quality choice
 * wins over the level worked out from the device's memory and GPU name. Both indices are cached in
 * static fields, where -1 means not yet read, so code that changes a stored value must update or
 * clear the cache too. Init must come first, since it supplies the memory minimums.
 */
#include "framework/device/GameQuality.h"

#include <algorithm>
#include <cstdint>

#include "engine/app/Application.h"
#include "engine/app/QualitySettings.h"
#include "engine/app/SystemInfo.h"
#include "engine/core/ProcessState.h"
#include "engine/prefs/Preferences.h"
#include "framework/device/ISystemRequirementsProvider.h"

namespace vexa {
namespace {

constexpr int kDefaultFramerateIndex = 1;
constexpr int kMaxFramerateIndex = 2;

bool IsBadGpu(std::string_view name) {
    return std::find(GameQuality::BAD_GPUS.begin(), GameQuality::BAD_GPUS.end(), name) != GameQuality::BAD_GPUS.end();
}

const engine::ProcessReset reset{[] { GameQuality::ResetForTests(); }};

}  // namespace

engine::Event<int> GameQuality::OnQualityIndexChanged;

void GameQuality::Init(const ISystemRequirementsProvider& provider) {
    // The minimums must be set before the setup below, because the device check compares against
    // them and its result is cached.
    _minSystemMemory = provider.MinSystemMemory();
    _minGraphicsMemory = provider.MinGraphicsMemory();
    SetupQualitySettings();
    SetupFramerate();
}

void GameQuality::SetupQualitySettings() {
    const int index = GetUserQualitySettingsIndex();
    // The engine is called only when the level really changes.
    if (index != engine::QualitySettings::GetQualityLevel()) engine::QualitySettings::SetQualityLevel(index);
}

void GameQuality::SetupFramerate() {
    engine::QualitySettings::SetVSyncCount(0);
    engine::Application::SetTargetFrameRate(GetFramerateFromIndex(GetUserFramerateIndex()));
}

int GameQuality::GetUserQualitySettingsIndex() {
    if (CachedQualityIndex < 0)
        CachedQualityIndex = HasQualityOverride() ? GetQualityOverrideIndex() : GetQualitySettingsIndexForDevice();
    return CachedQualityIndex;
}

int GameQuality::GetUserFramerateIndex() {
    if (CachedFramerateIndex == -1)
        CachedFramerateIndex = engine::Preferences::GetInt(FRAMERATE_KEY, kDefaultFramerateIndex);
    return CachedFramerateIndex;
}

int GameQuality::GetFramerateFromIndex(int index) {
    switch (index) {
        case 0:
            return 30;
        case 2:
            return 150;
        // Any index other than 0 or 2 gives 60, so an out-of-range stored value still yields a
        // usable rate.
        default:
            return 60;
    }
}

bool GameQuality::IsHighQuality() {
    return engine::QualitySettings::GetQualityLevel() > 0;
}

bool GameQuality::HasQualityOverride() {
    return engine::Preferences::HasKey(QUALITY_KEY);
}

int GameQuality::GetQualityOverrideIndex() {
    return engine::Preferences::GetInt(QUALITY_KEY, -1);
}

int GameQuality::GetQualitySettingsIndexForDevice() {
    int index = 0;
    // Both memory sizes must reach their minimum to earn level 1, and a GPU whose name exactly
    // matches a listed one still drops to 0.
    if (engine::SystemInfo::systemMemorySize() >= _minSystemMemory &&
        engine::SystemInfo::graphicsMemorySize() >= _minGraphicsMemory) {
        index = IsBadGpu(engine::SystemInfo::graphicsDeviceName()) ? 0 : 1;
    }
    // With only one quality level defined, a result of 1 is lowered to 0.
    return std::min(index, engine::QualitySettings::count() - 1);
}

void GameQuality::SetSuggestedQuality(int index) {
    // Saving comes first because SetupQualitySettings reads the index from the cache that the save
    // updates.
    SaveQualityOverrideIndex(index);
    SetupQualitySettings();
}

void GameQuality::SaveQualityOverrideIndex(int index) {
    engine::Preferences::SetInt(QUALITY_KEY, index);
    // The cache is updated before the event, so a listener asking for the user's index gets the
    // new one. The engine's level is not changed here.
    CachedQualityIndex = index;
    OnQualityIndexChanged.Raise(index);
}

void GameQuality::UpdateFramerateIndex(int delta) {
    // Wide arithmetic: a stored index and a delta near the int limits must not overflow.
    const std::int64_t wanted = static_cast<std::int64_t>(GetUserFramerateIndex()) + delta;
    // From index 1, a delta of 5 gives 6, which is clamped to 2. The new rate takes effect only
    // when SetupFramerate runs.
    const int index = static_cast<int>(std::clamp<std::int64_t>(wanted, 0, kMaxFramerateIndex));
    engine::Preferences::SetInt(FRAMERATE_KEY, index);
    CachedFramerateIndex = index;
}

void GameQuality::ResetForTests() {
    // Listeners are dropped along with the cached values, so the next use reads the preferences
    // again.
    OnQualityIndexChanged.Clear();
    CachedQualityIndex = -1;
    CachedFramerateIndex = -1;
    _minSystemMemory = 0;
    _minGraphicsMemory = 0;
}

}  // namespace vexa
