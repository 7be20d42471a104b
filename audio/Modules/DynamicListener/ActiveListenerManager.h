// Answers where the scene's listener is, finding one in the loaded scenes when none was given.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioListener;
class Transform;
}  // namespace engine

namespace vexa {

class ActiveListenerManager {
public:
    void SetActiveListener(engine::AudioListener* listener);
    engine::AudioListener* GetActiveListener();
    // (0, 0, 0) without a listener.
    engine::Vector3 GetListenerPosition();
    engine::Transform* GetListenerTransform();

private:
    engine::Ref<engine::AudioListener> activeListener;
};

}  // namespace vexa
