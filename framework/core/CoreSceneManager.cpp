/*
 * Runs the game's frame: pending subscriptions are merged into the live set, the subscribed
 * objects are updated with scaled time, and then the framework clock advances. The set is
 * unordered, so no updatable may rely on running before another.
 */
#include "framework/core/CoreSceneManager.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "framework/core/GameTime.h"
#include "framework/core/SceneLoader.h"

namespace vexa {

void CoreSceneManager::Awake() {
    if (SceneLoader::Instance() == nullptr) {
        engine::SceneManager::LoadScene(0);
        return;
    }
    // Set before Load, so the scene's start sequence begins at normal speed whatever scale was in
    // force before.
    GameTime::SetTimeScale(1.0f);
    Load();
}

void CoreSceneManager::Update() {
    GameUpdate(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
}

void CoreSceneManager::SubscribeForUpdate(IUpdatable* updatable) {
    // The later call wins, and an object is never in both pending sets: unsubscribing and
    // subscribing again within one frame leaves it subscribed.
    if (!_subscribedUpdatables.contains(updatable)) _toAdd.insert(updatable);
    _toRemove.erase(updatable);
}

void CoreSceneManager::UnsubscribeForUpdate(IUpdatable* updatable) {
    _toRemove.insert(updatable);
    _toAdd.erase(updatable);
}

void CoreSceneManager::GameUpdate(float deltaTime, float unscaledDeltaTime) {
    for (IUpdatable* u : _toAdd)
        _subscribedUpdatables.insert(u);
    for (IUpdatable* u : _toRemove)
        _subscribedUpdatables.erase(u);
    _toRemove.clear();
    _toAdd.clear();
    // An updatable that throws ends this frame's update here: the clocks do not advance this frame.
    for (IUpdatable* u : _subscribedUpdatables)
        u->GameUpdate(deltaTime);
    GameTime::ProgressTime(deltaTime);
    GameTime::ProgressUnscaledTime(unscaledDeltaTime);
}

}  // namespace vexa
