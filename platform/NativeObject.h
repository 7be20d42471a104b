// An object on the native side, for its fields and calls. A default one is no object: it answers nothing and never
// reaches the bridge.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/NativeBridge.h"

namespace platform {

class NativeObject {
public:
    NativeObject() = default;
    explicit NativeObject(NativeObjectId id) : id_(std::move(id)) {}
    // The object a value refers to; no object for any other value.
    static NativeObject From(const NativeValue& value) {
        const NativeObjectId* id = std::get_if<NativeObjectId>(&value);
        return id != nullptr ? NativeObject(*id) : NativeObject();
    }

    bool IsNull() const { return id_.id == 0; }
    const NativeObjectId& id() const { return id_; }

    template <class T>
    std::optional<T> Get(const std::string& field) const {
        if (IsNull()) return std::nullopt;
        return NativeValueAs<T>(NativeBridge::Instance().Get(id_, field));
    }

    template <class... A>
    NativeValue Call(const std::string& method, A&&... args) const {
        if (IsNull()) return std::monostate{};
        return NativeBridge::Instance().Call(id_, method, NativeArgs{NativeValue(std::forward<A>(args))...});
    }

private:
    NativeObjectId id_;
};

}  // namespace platform
