// A lazily created, process-wide component of type T: found in the loaded scenes or made on a persistent object.
// Once the application quits or the instance is destroyed it stays gone for the process.
#pragma once

#include <mutex>
#include <string>
#include <typeinfo>

#include <cxxabi.h>

#include "engine/core/ComponentSlot.h"
#include "engine/core/SceneObject.h"

namespace vexa {

template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance() {
        if (shuttingDown) return nullptr;
        std::lock_guard lock(_lock);
        if (instance.Get() == nullptr) {
            T* found = engine::FindObjectOfType<T>(true);
            if (found == nullptr) {
                auto* o = engine::SceneObject::Create(FullTypeName() + " (Singleton)");
                found = o->AddComponent<T>();
                engine::SceneObject::DontDestroyOnLoad(o);
            }
            instance.Replace(found);
        }
        return instance.Get();
    }

    void OnApplicationQuit() override { shuttingDown = true; }
    void OnDestroy() override { shuttingDown = true; }

    static inline bool shuttingDown = false;

    static void ResetForTests() {
        shuttingDown = false;
        instance.Reset();
    }

private:
    static std::string FullTypeName() {
        int status = 0;
        char* name = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
        std::string out = status == 0 && name != nullptr ? name : typeid(T).name();
        std::free(name);
        return out;
    }

    static inline std::mutex _lock;
    static inline engine::ComponentSlot<T> instance;
};

}  // namespace vexa
