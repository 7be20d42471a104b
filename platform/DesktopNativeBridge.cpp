/*
 * Resolves each read or call by name: the plugin is asked first about its own classes, then the
 * built-in names are tried, and whatever is left goes to Unknown, which warns and returns the
 * empty value. PlayerView hands out an object id that Call later recognises, passing haptic
 * requests on to the current Haptics instance.
 */
#include "platform/DesktopNativeBridge.h"

#include "engine/core/Log.h"
#include "platform/Haptics.h"

namespace platform {

NativeValue DesktopNativeBridge::GetStatic(const std::string& className, const std::string& field) {
    if (DesktopKorvelPlugin::Serves(className)) {
        // An unrecognised field falls through to the warning at the end.
        if (auto value = korvel_.GetStatic(className, field)) return *value;
    }
    if (className == HapticFeedbackConstantsClass) {
        if (field == "KEYBOARD_TAP") return KEYBOARD_TAP;
        if (field == "VIRTUAL_KEY") return VIRTUAL_KEY;
        if (field == "FLAG_IGNORE_GLOBAL_SETTING") return FLAG_IGNORE_GLOBAL_SETTING;
    }
    return Unknown("static field " + className + "." + field);
}

NativeValue DesktopNativeBridge::CallStatic(const std::string& className, const std::string& method,
                                            const NativeArgs& args) {
    if (DesktopKorvelPlugin::Serves(className)) {
        // The optional is tested, not the value inside it, so an accepted call without a result
        // returns here and causes no warning.
        if (auto value = korvel_.CallStatic(className, method, args)) return *value;
    }
    return Unknown("static call " + className + "." + method);
}

NativeValue DesktopNativeBridge::Get(const NativeObjectId& object, const std::string& field) {
    return Unknown("field " + object.className + "." + field);
}

NativeValue DesktopNativeBridge::Call(const NativeObjectId& object, const std::string& method, const NativeArgs& args) {
    if (object.id == PlayerViewId && method == "performHapticFeedback") {
        // The constant is required and the flags default to 0 only when absent: one argument of 3
        // plays constant 3 with flags 0, while flags that do not convert to int reject the call.
        const auto constant = args.size() > 0 ? NativeValueAs<int>(args[0]) : std::nullopt;
        const auto flags = args.size() > 1 ? NativeValueAs<int>(args[1]) : std::optional<int>(0);
        if (!constant || !flags) return Unknown("call " + object.className + "." + method + " with these arguments");
        return Haptics::Instance().PerformHapticFeedback(*constant, *flags);
    }
    return Unknown("call " + object.className + "." + method);
}

NativeValue DesktopNativeBridge::PlayerView() {
    return NativeObjectId{PlayerViewId, ViewClass};
}

NativeValue DesktopNativeBridge::Unknown(const std::string& what) {
    engine::Log::WarningOnce("Native bridge: " + what,
                             "Native bridge: no desktop stand-in for the " + what + "; it answers nothing.");
    return std::monostate{};
}

}  // namespace platform
