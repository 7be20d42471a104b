// One live instance per type, kept across scene loads; a later duplicate removes its whole object as it wakes.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace vexa {

template <class T>
class AudioSingleton : public engine::Component {
public:
    static T* Instance() { return instance.Get(); }

    void Awake() override {
        if (instance.Get() == nullptr) {
            instance = static_cast<T*>(this);
            engine::SceneObject::DontDestroyOnLoad(&sceneObject());
        } else if (instance.Get() != this) {
            engine::Object::Destroy(&sceneObject());
        }
    }
    void OnDestroy() override {
        if (instance.Get() == this) instance.Reset();
    }

    static void ResetForTests() { instance.Reset(); }

private:
    static inline engine::Ref<T> instance;
};

}  // namespace vexa
