// One registered record of the save store: the preference key, the record's class and its live data object.
#pragma once

#include <string>

#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"

namespace vexa {

class ISave {
public:
    virtual ~ISave() = default;

    virtual const std::string& Key() const = 0;
    // Skipped by LoadAll and SaveAll; loaded when first asked for.
    virtual bool IsOnDemand() const = 0;
    virtual const engine::TypeInfo& SaveType() const = 0;
    // Takes the loaded data object; null means "nothing stored", and the record makes a fresh default one.
    virtual void OnLoaded(engine::InstancePtr data) = 0;
    // The data object as held (an instance of SaveType), or null before loading.
    virtual void* RawData() const = 0;

    // The data object as T, or null when there is none or it is not a T.
    template <class T>
    T* GetData() const {
        void* raw = RawData();
        const engine::TypeInfo* wanted = engine::TypeRegistry::Find<T>();
        if (raw == nullptr || wanted == nullptr) return nullptr;
        return static_cast<T*>(SaveType().Upcast(raw, *wanted));
    }
};

}  // namespace vexa
