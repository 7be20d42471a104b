// The static access point to the running scene's services. It owns none: every property forwards to the provider
// the game scene's manager registered, and a provider that has been destroyed counts as none.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>

#include "engine/core/DataAsset.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "framework/core/IServiceProvider.h"
#include "framework/core/IVexaServicesProvider.h"

namespace vexa {

class IPublisher;

// Reading a forwarding property with no live provider registered.
class NoServiceProviderError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class The {
public:
    static void Init(IServiceProvider* serviceProvider);
    // Takes the game services when the provider also offers them; otherwise keeps the ones it had.
    static void Setup(IServiceProvider* serviceProvider);

    // These throw NoServiceProviderError without a live provider (a programming error; hooks log it).
    static vexa::UIManager* UIManager();
    static IGameSettings* GameSettings();
    static vexa::CoreSceneManager* CoreSceneManager();
    static BaseCameraManager* InternalCameraManager();
    static std::int64_t LocalTimestamp();
    static std::int64_t ServerTimestamp();

    static GameResources* Resources();
    static ILevelServices* LevelServices();
    static vexa::PoolSystem* PoolSystem();
    static FloatingUITextManager* FloatingUIText();
    static FloatingWorldTextsManager* FloatingWorldText();
    // Null without a game services provider.
    static UIOffscreenPointersManager* PointersManager();

    // Whether a live provider is registered, for code that may run outside the game scene.
    static bool HasServiceProvider();
    static bool HasGameServices();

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
    static IVexaServicesProvider* GameProvider();
};

}  // namespace vexa
