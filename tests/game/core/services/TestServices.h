// The game manager's services as tests need them: each answers what the test set, and null or zero otherwise.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "framework/core/IServiceProvider.h"
#include "game/core/services/IVexaServicesProvider.h"

namespace vexa::test {

// One component implements both provider interfaces, so a single instance can serve the framework
// and the game lookups. Being a component matters: The::Init refuses a provider that is not an
// engine object.
class TestServices : public engine::Component, public IServiceProvider, public IVexaServicesProvider {
public:
    // These pointers are borrowed. Nothing here deletes them, so a test keeps each target alive
    // while it may be asked for. The vexa:: prefix is needed because the method PoolSystem() hides
    // the type of that name inside the class.
    vexa::PoolSystem* pools = nullptr;
    GameResources* resources = nullptr;
    vexa::UIManager* ui = nullptr;
    ILevelServices* level = nullptr;
    vexa::FloatingWorldTextsManager* texts = nullptr;
    vexa::FloatingUITextManager* floatingUi = nullptr;
    UIOffscreenPointersManager* pointers = nullptr;
    IGameSettings* settings = nullptr;
    // The local and the server clock alike.
    std::int64_t now = 0;

    vexa::UIManager* UIManager() const override { return ui; }
    // The scene manager, the camera manager and the cloud save have no field, so they stay null
    // whatever the test sets.
    vexa::CoreSceneManager* CoreSceneManager() const override { return nullptr; }
    vexa::BaseCameraManager* BaseCameraManager() const override { return nullptr; }
    IGameSettings* GameSettings() const override { return settings; }
    std::int64_t LocalTimestamp() const override { return now; }
    std::int64_t ServerTimestamp() const override { return now; }
    ILevelServices* Level() const override { return level; }
    ICloudSaveService* CloudSaveService() const override { return nullptr; }
    GameResources* Resources() const override { return resources; }
    vexa::PoolSystem* PoolSystem() const override { return pools; }
    UIOffscreenPointersManager* PointersManager() const override { return pointers; }
    vexa::FloatingUITextManager* FloatingUITextManager() const override { return floatingUi; }
    vexa::FloatingWorldTextsManager* FloatingWorldTextsManager() const override { return texts; }
};

}  // namespace vexa::test
