// The framework services of the running scene, implemented by the game scene's manager.
#pragma once

#include <cstdint>

namespace vexa {

class UIManager;
class CoreSceneManager;
class BaseCameraManager;
class IGameSettings;

class IServiceProvider {
public:
    virtual ~IServiceProvider() = default;
    virtual vexa::UIManager* UIManager() const = 0;
    virtual vexa::CoreSceneManager* CoreSceneManager() const = 0;
    virtual vexa::BaseCameraManager* BaseCameraManager() const = 0;
    virtual IGameSettings* GameSettings() const = 0;
    // Unix seconds from the device clock.
    virtual std::int64_t LocalTimestamp() const = 0;
    // Unix seconds derived from the server.
    virtual std::int64_t ServerTimestamp() const = 0;
};

}  // namespace vexa
