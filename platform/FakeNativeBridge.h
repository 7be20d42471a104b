// A scriptable native bridge for tests: static fields answer as set, every read and call is recorded with its
// arguments, and calls answer as told.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/INativeBridge.h"

namespace platform {

class FakeNativeBridge : public INativeBridge {
public:
    struct RecordedCall {
        NativeObjectId target;  // no object for a static call
        std::string className;
        std::string member;
        NativeArgs args;

        bool operator==(const RecordedCall&) const = default;
    };

    void SetStatic(const std::string& className, const std::string& field, NativeValue value) {
        _statics[{className, field}] = std::move(value);
    }

    NativeValue GetStatic(const std::string& className, const std::string& field) override;
    NativeValue CallStatic(const std::string& className, const std::string& method, const NativeArgs& args) override;
    NativeValue Get(const NativeObjectId& object, const std::string& field) override;
    NativeValue Call(const NativeObjectId& object, const std::string& method, const NativeArgs& args) override;
    NativeValue PlayerView() override;

    // "class.field" of every static read, in order.
    std::vector<std::string> staticReads;
    std::vector<RecordedCall> calls;
    int playerViewFetches = 0;
    // What PlayerView answers; monostate for an activity without a view.
    NativeValue playerView = NativeObjectId{1, "android.view.View"};
    // Answers by member name; unlisted members answer monostate.
    std::map<std::string, NativeValue> callResults;
    std::map<std::string, NativeValue> objectFields;

private:
    std::map<std::pair<std::string, std::string>, NativeValue> _statics;
};

}  // namespace platform
