// Short vibration pulses through the player view's haptics, honouring the player's haptics setting and a minimum
// real-time gap between pulses. Main thread only; its state lives for the whole process.
#pragma once

#include "platform/NativeObject.h"

namespace vexa {

class HapticFeedback {
public:
    static constexpr const char* HapticFeedbackConstantsClass = "android.view.HapticFeedbackConstants";

    // One pulse: strength 1 or 2 is a virtual-key pulse, any other strength a keyboard tap.
    static void Emit(int strength);
    // Reads the player's setting again; the settings panel calls it when the haptics switch changes.
    static void RefreshHapticSettings();

    static void ResetForTests();

private:
    static void ReadSetting();
    static void ReadNativeValues();

    static inline bool hapticEnabled = false;
    static inline bool hapticSettingsInitialized = false;
    static inline int hapticKeyboardTapKey = 0;
    static inline int hapticVirtualKey = 0;
    static inline int ignoreGlobalSettingsFlag = 0;
    static inline platform::NativeObject playerView;
    static inline bool initialized = false;
    static constexpr float minHapticIntervalSeconds = 0.1f;
    // No pulse yet: the first one is never held back by the gap.
    static inline double lastHapticTimestamp = -1.0e300;
};

}  // namespace vexa
