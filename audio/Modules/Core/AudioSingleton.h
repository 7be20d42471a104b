// One live instance per type, kept across scene loads; a later duplicate removes its whole object as it wakes.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentSlot.h"
#include "engine/core/SceneObject.h"

namespace vexa {

template <class T>
class AudioSingleton : public engine::Component {
public:
    static T* Instance() { return instance.Get(); }

    void Awake() override {
        if (instance.Claim(static_cast<T*>(this))) {
            engine::SceneObject::DontDestroyOnLoad(&sceneObject());
        } else {
            engine::Object::Destroy(&sceneObject());
        }
    }
    void OnDestroy() override { instance.Release(static_cast<T*>(this)); }

    static void ResetForTests() { instance.Reset(); }

private:
    static inline engine::ComponentSlot<T> instance;
};

}  // namespace vexa
