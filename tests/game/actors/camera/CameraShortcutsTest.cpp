// The camera shortcut that shows where a player stat is raised: the building is shown for a second when it exists.
#include "game/actors/camera/CameraShortcuts.h"

#include <gtest/gtest.h>

#include <map>

#include "game/core/utils/IBuildingProvider.h"
#include "tests/game/actors/camera/CameraFixture.h"

namespace vexa::test {
namespace {

class TestBuildings : public IBuildingProvider {
public:
    engine::Component* GetBuilding(BuildingType type) const override {
        auto it = buildings.find(type);
        return it != buildings.end() ? it->second : nullptr;
    }
    std::map<BuildingType, engine::Transform*> buildings;
};

class CameraShortcutsTest : public CameraFixture {
protected:
    void TearDown() override {
        IBuildingProvider::SetCurrent(nullptr);
        CameraFixture::TearDown();
    }
};

TEST_F(CameraShortcutsTest, TheBuildingThatRaisesAStatIsShownForASecondWhenItStands) {
    InitIdle();
    TestBuildings buildings;
    buildings.buildings[BuildingType::BreakPowerStation] = Target("A");
    CameraShortcuts::ShowDeviceForPlayerStat(PlayerStat::BreakPower);  // no building manager yet
    Frames(5);
    EXPECT_FALSE(manager->IsRevealing());

    IBuildingProvider::SetCurrent(&buildings);
    CameraShortcuts::ShowDeviceForPlayerStat(PlayerStat::GearPower);  // no armory built
    Frames(5);
    EXPECT_FALSE(manager->IsRevealing());

    CameraShortcuts::ShowDeviceForPlayerStat(PlayerStat::BreakPower);
    ASSERT_TRUE(RunUntil([&] { return Reached(CameraRevealState::Arrived, Target("A")); }));
    const int stay = RunUntil([&] { return Reached(CameraRevealState::Returning, Target("A")); }, 1000).frames();
    EXPECT_NEAR(stay, 60, 2);
}

}  // namespace
}  // namespace vexa::test
