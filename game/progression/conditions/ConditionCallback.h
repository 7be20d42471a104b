// A parameterless callback handed to a condition, with the identity (target and method) that lets a condition keep
// one entry per callback. A callback made from a plain function has no identity and never equals another.
#pragma once

#include <cstring>
#include <functional>
#include <string>
#include <utility>

namespace vexa {

class ConditionCallback {
public:
    ConditionCallback() = default;
    explicit ConditionCallback(std::function<void()> call) : _call(std::move(call)) {}

    template <class T>
    static ConditionCallback Of(T* target, void (T::*method)()) {
        ConditionCallback callback([target, method] { (target->*method)(); });
        callback._target = target;
        callback._method.assign(sizeof(method), '\0');
        std::memcpy(callback._method.data(), &method, sizeof(method));
        return callback;
    }

    bool SameAs(const ConditionCallback& other) const {
        return _target != nullptr && _target == other._target && _method == other._method;
    }
    explicit operator bool() const { return static_cast<bool>(_call); }
    void operator()() const {
        if (_call) _call();
    }

private:
    std::function<void()> _call;
    const void* _target = nullptr;
    std::string _method;
};

}  // namespace vexa
