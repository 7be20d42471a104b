// The desktop stand-in of the publishing SDK's native plugin: its three native classes answer the calls the SDK
// makes, with desktop values, and the consent flow reports back to "[Korvel]" as the phone's does.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/NativeTypes.h"

namespace platform {

class DesktopKorvelPlugin {
public:
    static constexpr const char* SdkClass = "com.Korvel.KorvelJava";
    static constexpr const char* ActivityClass = "com.Korvel.KorvelActivity";
    static constexpr const char* WrapperClass = "com.firebase.wrapper.FirebaseJavaWrapper";
    // The scene object the plugin's messages go to.
    static constexpr const char* MessageReceiver = "[Korvel]";
    // A desktop has no store and no advertising id.
    static constexpr const char* InstallStore = "desktop";
    static constexpr const char* NoAdvertisingId = "00000000-0000-0000-0000-000000000000";

    static bool Serves(const std::string& className);

    // None when the member is not the plugin's or the arguments are not what it takes.
    std::optional<NativeValue> CallStatic(const std::string& className, const std::string& method,
                                          const NativeArgs& args);
    std::optional<NativeValue> GetStatic(const std::string& className, const std::string& field) const;

private:
    std::optional<NativeValue> CallSdk(const std::string& method, const NativeArgs& args);
    std::optional<NativeValue> CallWrapper(const std::string& method, const NativeArgs& args);

    std::string sessionId_;
    int eventSeq_ = 0;
    bool advertisingLookupDone_ = false;
    std::map<std::string, std::string> crashKeys_;
};

}  // namespace platform
