// One save record read from the cloud copy: its key, its record class and a new data object of that class.
#pragma once

#include <memory>
#include <string>

#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"

namespace vexa {

struct CloudRecord {
    std::string key;
    const engine::TypeInfo* type = nullptr;
    // An instance of `type`; shared so that results can be copied between waiters.
    std::shared_ptr<void> data;

    // The data object as T, or null when it is not a T.
    template <class T>
    T* As() const {
        const engine::TypeInfo* wanted = engine::TypeRegistry::Find<T>();
        if (type == nullptr || data == nullptr || wanted == nullptr) return nullptr;
        return static_cast<T*>(type->Upcast(data.get(), *wanted));
    }
};

}  // namespace vexa
