/*
 * Keeps a reference to the current audio listener and answers position and transform queries
 * through it. Both queries go through GetActiveListener, which searches the loaded scenes when the
 * kept reference yields nothing and stores what it finds, so later calls skip the search.
 */
#include "audio/Modules/DynamicListener/ActiveListenerManager.h"

#include "audio/Modules/Core/DebugAudio.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace vexa {

void ActiveListenerManager::SetActiveListener(engine::AudioListener* listener) {
    if (listener == nullptr) {
        DebugAudio::LogWarning("ActiveListenerManager: no listener given; keeping the current one");
        return;
    }
    activeListener = listener;
}

engine::AudioListener* ActiveListenerManager::GetActiveListener() {
    if (engine::AudioListener* listener = activeListener.Get()) return listener;
    // A failed search is not remembered: the next call searches again, so a listener that is
    // loaded later is still picked up.
    activeListener = engine::FindObjectOfType<engine::AudioListener>();
    if (activeListener.IsNull())
        DebugAudio::LogWarning("ActiveListenerManager: no audio listener in the loaded scenes");
    return activeListener.Get();
}

engine::Vector3 ActiveListenerManager::GetListenerPosition() {
    engine::AudioListener* listener = GetActiveListener();
    return listener != nullptr ? listener->transform().position() : engine::Vector3(0.0f);
}

engine::Transform* ActiveListenerManager::GetListenerTransform() {
    engine::AudioListener* listener = GetActiveListener();
    return listener != nullptr ? &listener->transform() : nullptr;
}

}  // namespace vexa
