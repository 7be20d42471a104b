// An engine world with an active Pathfinder over one graph of 12 x 8 unit nodes at x 0..11, z 0..7, scanned from a
// fake world of flat ground (layer 0) and obstacle boxes (layer 8) the test adds.
#pragma once

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/nav/Pathfinder.h"
#include "tests/engine/nav/FakeNavWorld.h"
#include "tests/engine/nav/GridText.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {

class NavWorldFixture : public EngineFixture {
protected:
    static constexpr int kObstacleLayer = 8;

    void SetUp() override {
        EngineFixture::SetUp();
        world_ = std::make_shared<FakeNavWorld>();
        world_->AddBox({-1, -1, -1}, {12, 0, 8}, 0);
        engine::Pathfinder::SetScanWorld(world_);
        auto settings = UnitGrid(12, 8);
        settings.name = "Ground";
        settings.groundMask = {1};
        settings.obstacleMask = {1 << kObstacleLayer};
        pathfinder_ = engine::SceneObject::Create("Pathfinder")->AddComponent<engine::Pathfinder>();
        pathfinder_->SetGraphs({settings});
    }

    // A wall post covering the cells x0..x1, z0..z1.
    void AddObstacle(int x0, int z0, int x1, int z1) {
        world_->AddBox({static_cast<float>(x0) - 0.4f, 0, static_cast<float>(z0) - 0.4f},
                       {static_cast<float>(x1) + 0.4f, 2, static_cast<float>(z1) + 0.4f}, kObstacleLayer);
    }

    std::shared_ptr<FakeNavWorld> world_;
    engine::Pathfinder* pathfinder_ = nullptr;
};

}  // namespace vexa::test
