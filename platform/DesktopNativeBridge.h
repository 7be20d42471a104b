// The native bridge of a desktop run. It knows the few phone classes the game reads, with the phone's values, a
// player view whose haptic calls reach the haptics stand-in, and the publishing SDK's plugin; anything else is logged
// once and answers nothing.
#pragma once

#include <string>

#include "platform/DesktopKorvelPlugin.h"
#include "platform/INativeBridge.h"

namespace platform {

class DesktopNativeBridge : public INativeBridge {
public:
    static constexpr const char* HapticFeedbackConstantsClass = "android.view.HapticFeedbackConstants";
    static constexpr const char* ViewClass = "android.view.View";
    // The values the phone's haptic feedback constants have.
    static constexpr int KEYBOARD_TAP = 3;
    static constexpr int VIRTUAL_KEY = 1;
    static constexpr int FLAG_IGNORE_GLOBAL_SETTING = 2;
    static constexpr std::int64_t PlayerViewId = 1;

    NativeValue GetStatic(const std::string& className, const std::string& field) override;
    NativeValue CallStatic(const std::string& className, const std::string& method, const NativeArgs& args) override;
    NativeValue Get(const NativeObjectId& object, const std::string& field) override;
    NativeValue Call(const NativeObjectId& object, const std::string& method, const NativeArgs& args) override;
    NativeValue PlayerView() override;

private:
    DesktopKorvelPlugin korvel_;

    // Logged once for each member, so a call made every frame logs once.
    static NativeValue Unknown(const std::string& what);
};

}  // namespace platform
