/*
 * Looks up answers in maps the test fills and gives an empty NativeValue where there is no entry.
 * Static fields are keyed by class and name, but call results and object fields by member name
 * alone, so equal names on two classes share one answer.
 */
#include "platform/FakeNativeBridge.h"

namespace platform {

NativeValue FakeNativeBridge::GetStatic(const std::string& className, const std::string& field) {
    staticReads.push_back(className + "." + field);
    auto it = _statics.find({className, field});
    return it != _statics.end() ? it->second : NativeValue();
}

NativeValue FakeNativeBridge::CallStatic(const std::string& className, const std::string& method,
                                         const NativeArgs& args) {
    calls.push_back({NativeObjectId{}, className, method, args});
    auto it = callResults.find(method);
    return it != callResults.end() ? it->second : NativeValue();
}

// Unlike static reads, object field reads are not recorded.
NativeValue FakeNativeBridge::Get(const NativeObjectId&, const std::string& field) {
    auto it = objectFields.find(field);
    return it != objectFields.end() ? it->second : NativeValue();
}

NativeValue FakeNativeBridge::Call(const NativeObjectId& object, const std::string& method, const NativeArgs& args) {
    // Recorded before the lookup, so calls without a set answer are listed too.
    calls.push_back({object, object.className, method, args});
    auto it = callResults.find(method);
    return it != callResults.end() ? it->second : NativeValue();
}

NativeValue FakeNativeBridge::PlayerView() {
    ++playerViewFetches;
    return playerView;
}

}  // namespace platform
