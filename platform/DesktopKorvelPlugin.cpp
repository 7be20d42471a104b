/*
 * Answers static calls and field reads by matching class and member names as text, then checking
 * the count and types of the arguments. CallStatic routes by class to CallSdk or CallWrapper. An
 * empty optional means the member or its arguments were not recognised, while an optional holding
 * NativeValue() means the call was accepted and has no result. State lives in the plugin object:
 * Init sets the session id, SendEvent advances the counter, and determineAdvertisingInfo changes
 * what the IDFA field reads.
 */
#include "platform/DesktopKorvelPlugin.h"

#include <chrono>
#include <random>

#include "engine/core/Log.h"
#include "platform/NativeMessages.h"

namespace platform {
namespace {

// Taken while the program loads, which is as close to the process start as the desktop gets.
const std::int64_t processStartSeconds =
    std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();

// Draws 32 lowercase hex digits one by one. The range 0 to 15 includes both ends, matching the
// sixteen characters of the table, so the index cannot run past it.
std::string NewSessionId() {
    std::random_device device;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string id(32, '0');
    for (char& c : id)
        c = "0123456789abcdef"[digit(device)];
    return id;
}

// The callers rely on this check before they index args and use std::get, which throws on a value
// of another type.
bool AreTexts(const NativeArgs& args, size_t count) {
    if (args.size() != count) return false;
    for (const NativeValue& a : args) {
        if (!std::holds_alternative<std::string>(a)) return false;
    }
    return true;
}

}  // namespace

bool DesktopKorvelPlugin::Serves(const std::string& className) {
    return className == SdkClass || className == ActivityClass || className == WrapperClass;
}

std::optional<NativeValue> DesktopKorvelPlugin::CallStatic(const std::string& className, const std::string& method,
                                                           const NativeArgs& args) {
    if (className == SdkClass) return CallSdk(method, args);
    if (className == WrapperClass) return CallWrapper(method, args);
    if (className == ActivityClass && method == "getApplicationStartTimestamp" && args.empty())
        return NativeValue(processStartSeconds);
    return std::nullopt;
}

std::optional<NativeValue> DesktopKorvelPlugin::GetStatic(const std::string& className,
                                                          const std::string& field) const {
    if (className != SdkClass) return std::nullopt;
    // The lookup answers at once on a desktop, so it is never still running.
    if (field == "CheckIdfa") return NativeValue(false);
    // The answer changes once determineAdvertisingInfo has been called, and nothing in this class
    // turns the flag back.
    if (field == "IDFA") return NativeValue(std::string(advertisingLookupDone_ ? NoAdvertisingId : ""));
    return std::nullopt;
}

std::optional<NativeValue> DesktopKorvelPlugin::CallSdk(const std::string& method, const NativeArgs& args) {
    // A repeated Init replaces the session id but leaves the event counter running.
    if (method == "Init" && AreTexts(args, 2)) {
        // The app token is a secret: it goes nowhere, not even to the log.
        sessionId_ = NewSessionId();
        engine::Log::Debug("[Korvel] native session started");
        return NativeValue();
    }
    if (method == "SendEvent" && AreTexts(args, 3)) {
        // Counted from zero, so getEventSeq answers 1 after the first event. Only the event's name
        // is logged; the other two texts are checked for type alone.
        ++eventSeq_;
        engine::Log::Debug("[Korvel] event " + std::get<std::string>(args[0]));
        return NativeValue();
    }
    if (method == "getSessionId" && args.empty()) return NativeValue(sessionId_);
    if (method == "getEventSeq" && args.empty()) return NativeValue(eventSeq_);
    if (method == "getInstallStore" && args.empty()) return NativeValue(std::string(InstallStore));
    if (method == "ShowGoogleCMPPopup" && args.empty()) {
        // No dialog on a desktop, but the flow must still report its end: start-up waits for it.
        NativeMessages::Send(MessageReceiver, "GooleCMPCallback", "Done");
        return NativeValue();
    }
    if (method == "determineAdvertisingInfo" && args.empty()) {
        advertisingLookupDone_ = true;
        return NativeValue();
    }
    if (method == "showRatePopup" && args.empty()) {
        engine::Log::Debug("[Korvel] the store's rating dialog would show here");
        return NativeValue();
    }
    // Accepted although there is nothing to do, because falling through would report the call as
    // unrecognised.
    if (method == "initializeFB" && args.empty()) return NativeValue();
    return std::nullopt;
}

std::optional<NativeValue> DesktopKorvelPlugin::CallWrapper(const std::string& method, const NativeArgs& args) {
    if (method == "firebaseNotifications" && args.empty()) return NativeValue();
    if (method == "crashlyticsCustomKey" && AreTexts(args, 2)) {
        // A later value for the same key replaces the earlier one.
        crashKeys_[std::get<std::string>(args[0])] = std::get<std::string>(args[1]);
        return NativeValue();
    }
    // A desktop gets no push messages, so it has no token.
    if (method == "getFcmTokeForKorvelAnalytic" && args.empty()) return NativeValue(std::string());
    if (method == "firebaseLevelEnd" && args.size() == 1 && NativeValueAs<std::int64_t>(args[0])) return NativeValue();
    // The size test comes first so that the indexing after it stays in range. The second argument
    // must hold a double exactly: a whole number stored as an integer is refused.
    if (method == "firebaseAdRevenue" && args.size() == 4 && std::holds_alternative<std::string>(args[0]) &&
        std::holds_alternative<double>(args[1]) && std::holds_alternative<std::string>(args[2]) &&
        std::holds_alternative<std::string>(args[3]))
        return NativeValue();
    // The name, then key and value pairs.
    if (method == "firebaseCustomLogEvent" && !args.empty() && args.size() % 2 == 1 &&
        std::holds_alternative<std::string>(args[0]))
        return NativeValue();
    // Known names with unsuitable arguments end here too: firebaseCustomLogEvent with a name and a
    // lone key has two arguments, an even count, and is refused.
    return std::nullopt;
}

}  // namespace platform
