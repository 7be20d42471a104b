// A registered service provider together with the handle of the object behind it, so that a provider that has been
// destroyed reads as none. Providers that are not objects are kept as given.
#pragma once

#include "engine/core/Object.h"

namespace vexa {

template <class P>
class ProviderSlot {
public:
    void Set(P* provider) {
        _provider = provider;
        auto* object = dynamic_cast<engine::Object*>(provider);
        _isObject = object != nullptr;
        _handle = object != nullptr ? object->handle() : engine::ObjectHandle{};
    }
    // Null when none was set or the object behind it was destroyed.
    P* Get() const {
        if (_provider == nullptr) return nullptr;
        if (_isObject && engine::Object::Resolve(_handle) == nullptr) return nullptr;
        return _provider;
    }

private:
    P* _provider = nullptr;
    engine::ObjectHandle _handle;
    bool _isObject = false;
};

}  // namespace vexa
