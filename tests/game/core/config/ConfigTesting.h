// Helpers of the configuration suites: small assets written into the fixture's content root and loaded the way the
// game loads them, and a game-scene provider that hands out a pool system and the resources.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/content/Assets.h"
#include "engine/core/SceneObject.h"
#include "framework/core/IServiceProvider.h"
#include "framework/core/PoolSystem.h"
#include "game/core/config/GameResources.h"
#include "game/core/services/IVexaServicesProvider.h"
#include "game/core/services/The.h"
#include "tests/game/core/services/TestServices.h"
#include "tests/support/ContentFixture.h"

namespace vexa::test {

// The game manager's part as far as the configurations (and the suites that borrow it) need it.
using ConfigServices = TestServices;

class ConfigFixture : public ContentFixture {
protected:
    // Writes the asset and loads it as the game does; null (and a failed test) when it does not load.
    template <class T>
    T* LoadAsset(const std::string& contentPath, const std::string& text) {
        Write(contentPath, text);
        auto asset = engine::Assets::Load<T>(contentPath);
        EXPECT_TRUE(asset) << asset.error().message;
        return asset ? *asset : nullptr;
    }

    // Registers a provider with a pool system (and the given resources) as the game scene's.
    ConfigServices& StartGameServices(GameResources* resources = nullptr) {
        engine::SceneObject* manager = engine::SceneObject::Create("GameManager");
        auto* services = manager->AddComponent<ConfigServices>();
        services->pools = engine::SceneObject::Create("PoolSystem")->AddComponent<vexa::PoolSystem>();
        services->resources = resources;
        The::Init(services);
        return *services;
    }
};

}  // namespace vexa::test
