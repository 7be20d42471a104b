// The game manager's services as the benchmarks that run game code need them: each answers what the benchmark set,
// and null or zero otherwise.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "framework/core/IServiceProvider.h"
#include "game/core/services/IVexaServicesProvider.h"

namespace vexa::bench {

// Stands in for both provider interfaces through one object. The pointers are borrowed: the
// benchmark sets them, keeps their targets alive and may change them between calls, since each
// getter reads the field anew.
class Services : public engine::Component, public IServiceProvider, public IVexaServicesProvider {
public:
    vexa::UIManager* ui = nullptr;
    GameResources* resources = nullptr;
    vexa::PoolSystem* pools = nullptr;

    // The return type needs its vexa:: because inside the class the plain name means this method;
    // the same holds for the other getters named after their type.
    vexa::UIManager* UIManager() const override { return ui; }
    vexa::CoreSceneManager* CoreSceneManager() const override { return nullptr; }
    vexa::BaseCameraManager* BaseCameraManager() const override { return nullptr; }
    IGameSettings* GameSettings() const override { return nullptr; }
    // Both clocks stand still at 0, so the difference between two readings is zero and does not
    // relate to kNow.
    std::int64_t LocalTimestamp() const override { return 0; }
    std::int64_t ServerTimestamp() const override { return 0; }
    ILevelServices* Level() const override { return nullptr; }
    ICloudSaveService* CloudSaveService() const override { return nullptr; }
    GameResources* Resources() const override { return resources; }
    vexa::PoolSystem* PoolSystem() const override { return pools; }
    UIOffscreenPointersManager* PointersManager() const override { return nullptr; }
    vexa::FloatingUITextManager* FloatingUITextManager() const override { return nullptr; }
    vexa::FloatingWorldTextsManager* FloatingWorldTextsManager() const override { return nullptr; }
};

}  // namespace vexa::bench
