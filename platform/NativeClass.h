// A named class on the native side, for its static fields and calls ("android.view.HapticFeedbackConstants").
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/NativeBridge.h"

namespace platform {

class NativeClass {
public:
    explicit NativeClass(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    // None when the field is unknown or holds another kind of value.
    template <class T>
    std::optional<T> GetStatic(const std::string& field) const {
        return NativeValueAs<T>(NativeBridge::Instance().GetStatic(name_, field));
    }

    template <class... A>
    NativeValue CallStatic(const std::string& method, A&&... args) const {
        return NativeBridge::Instance().CallStatic(name_, method, NativeArgs{NativeValue(std::forward<A>(args))...});
    }

private:
    std::string name_;
};

}  // namespace platform
