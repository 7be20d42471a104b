// The static access point to the framework services of the running scene. It owns none: every property forwards to
// the provider the scene's manager registered, and a provider that has been destroyed counts as none. The game's
// facade, `The`, adds the game's services on top of this one.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/core/DataAsset.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "framework/core/IServiceProvider.h"

namespace vexa {

class IPublisher;

// Reading a forwarding property with no live provider registered.
class NoServiceProviderError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class CoreServices {
public:
    static void Init(IServiceProvider* serviceProvider);

    // These throw NoServiceProviderError without a live provider (a programming error; hooks log it).
    static vexa::UIManager* UIManager();
    static IGameSettings* GameSettings();
    static vexa::CoreSceneManager* CoreSceneManager();
    static BaseCameraManager* InternalCameraManager();
    static std::int64_t LocalTimestamp();
    static std::int64_t ServerTimestamp();

    // The same for code that may run outside the game scene: null (or no value) without a live provider.
    static vexa::UIManager* TryUIManager();
    static IGameSettings* TryGameSettings();
    static vexa::CoreSceneManager* TryCoreSceneManager();
    static BaseCameraManager* TryInternalCameraManager();
    static std::optional<std::int64_t> TryLocalTimestamp();
    static std::optional<std::int64_t> TryServerTimestamp();

    // Whether a live provider is registered.
    static bool HasServiceProvider();

    // Set once at start-up and kept for the process.
    static IPublisher* Publisher();
    static void SetPublisher(std::shared_ptr<IPublisher> publisher);
    // The backend's record is a data asset of the backend code, above this layer: it is kept as an asset and read
    // back as the caller's type.
    static engine::DataAsset* ServerRecord();
    template <class R>
    static R* ServerRecordAs() {
        return dynamic_cast<R*>(ServerRecord());
    }
    static void SetServerRecord(engine::DataAsset* record);

    template <class T>
    static T* Find(bool includeInactive) {
        return engine::FindObjectOfType<T>(includeInactive);
    }

    static void ResetForTests();

private:
    static IServiceProvider* Provider();
};

}  // namespace vexa
