/*
 * Turns a pulse strength into one of the platform's haptic constants and passes it to the player
 * view, reading what it needs on first use. Emit checks the player's setting first, then fetches
 * the native values, and applies the time gap last, so a player with haptics off never causes the
 * native lookups. All state is static and shared by every caller, with separate flags for the
 * setting and for the native values.
 */
#include "framework/device/HapticFeedback.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "framework/core/CoreServices.h"
#include "framework/core/IGameSettings.h"
#include "platform/NativeBridge.h"
#include "platform/NativeClass.h"

namespace vexa {
namespace {

const engine::ProcessReset reset{[] { HapticFeedback::ResetForTests(); }};

int ReadConstant(const platform::NativeClass& constants, const std::string& field) {
    const std::optional<int> value = constants.GetStatic<int>(field);
    if (!value) engine::Log::Warning("HapticFeedback: the native constant " + field + " could not be read; using 0.");
    return value.value_or(0);
}

}  // namespace

// A pulse inside the gap is dropped, not queued, and leaves the timestamp alone. After a pulse at
// 5.00 s, a call at 5.05 s is dropped and one at 5.12 s plays, because the gap still counts from
// 5.00.
void HapticFeedback::Emit(int strength) {
    if (!hapticSettingsInitialized) ReadSetting();
    if (!hapticEnabled) return;
    if (!initialized) ReadNativeValues();

    const int constant = strength == 1 || strength == 2 ? hapticVirtualKey : hapticKeyboardTapKey;
    const double now = engine::Time::realtimeSinceStartup();
    if (now - lastHapticTimestamp < minHapticIntervalSeconds) return;
    lastHapticTimestamp = now;

    // The game's own setting already allowed the pulse, so the system's haptics setting is ignored.
    playerView.Call("performHapticFeedback", constant, ignoreGlobalSettingsFlag);
}

void HapticFeedback::RefreshHapticSettings() {
    ReadSetting();
}

void HapticFeedback::ReadSetting() {
    // Before the game scene registers its services there is no setting to read; it is read again on the next
    // pulse rather than leaving haptics off for the whole run.
    const IGameSettings* settings = CoreServices::TryGameSettings();
    // Both fields keep their values here: before the first successful read that means disabled,
    // and on a later refresh the last known setting stays in force.
    if (settings == nullptr) return;
    hapticEnabled = settings->IsHapticEnabled();
    hapticSettingsInitialized = true;
}

void HapticFeedback::ReadNativeValues() {
    const platform::NativeClass constants(HapticFeedbackConstantsClass);
    hapticKeyboardTapKey = ReadConstant(constants, "KEYBOARD_TAP");
    hapticVirtualKey = ReadConstant(constants, "VIRTUAL_KEY");
    ignoreGlobalSettingsFlag = ReadConstant(constants, "FLAG_IGNORE_GLOBAL_SETTING");
    playerView = platform::NativeObject::From(platform::NativeBridge::Instance().PlayerView());
    if (playerView.IsNull()) engine::Log::Warning("HapticFeedback: no player view; pulses are not played.");
    // Set whatever the reads gave, so the lookups and their warnings are not repeated on each
    // pulse.
    initialized = true;
}

void HapticFeedback::ResetForTests() {
    hapticEnabled = false;
    hapticSettingsInitialized = false;
    hapticKeyboardTapKey = 0;
    hapticVirtualKey = 0;
    ignoreGlobalSettingsFlag = 0;
    playerView = platform::NativeObject();
    initialized = false;
    lastHapticTimestamp = -1.0e300;
}

}  // namespace vexa
