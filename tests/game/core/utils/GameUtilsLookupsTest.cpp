// GameUtils' lookups of buildings and areas: the building that raises each player stat, asked of the running
// building manager, and the area an object stands in.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/SceneObject.h"
#include "game/core/areas/Area.h"
#include "game/core/utils/GameUtils.h"
#include "game/core/utils/IBuildingProvider.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

// The building manager as far as the toolbox asks it: one object per registered type.
class TestBuildings : public IBuildingProvider {
public:
    // A type that is not in the map gives null and the lookup adds nothing, so the tests can take
    // a building away by erasing its entry. The scene objects belong to the engine; the map only
    // points at them.
    engine::Component* GetBuilding(BuildingType type) const override {
        auto it = buildings.find(type);
        return it != buildings.end() ? &it->second->transform() : nullptr;
    }
    std::map<BuildingType, engine::SceneObject*> buildings;
};

class GameUtilsLookupsTest : public EngineFixture {
protected:
    // A provider that a test made current is a local of the test body and is already destroyed
    // here. It is therefore unset first, so neither the engine's teardown nor the next test can
    // reach it.
    void TearDown() override {
        IBuildingProvider::SetCurrent(nullptr);
        EngineFixture::TearDown();
    }
    // Null becomes "none", so a lookup that found nothing compares as text and a failure prints
    // names instead of addresses.
    static std::string NameOf(const engine::Component* c) { return c != nullptr ? c->sceneObject().name() : "none"; }
};

TEST_F(GameUtilsLookupsTest, EachPlayerStatFindsTheBuildingThatRaisesItWhileTheBuildingsRun) {
    TestBuildings buildings;
    // Each object is named after the number of its type, so the expected names below also fix the
    // enum's values: the nest, for one, has to be 6 for "Building6" to be found.
    for (BuildingType type :
         {BuildingType::Invalid, BuildingType::EvolutionStation, BuildingType::BreakPowerStation,
          BuildingType::GearArmory, BuildingType::Nest, BuildingType::AiAltar, BuildingType::MeatConverter})
        buildings.buildings[type] = engine::SceneObject::Create("Building" + std::to_string(static_cast<int>(type)));
    struct Case {
        PlayerStat stat;
        const char* building;
    };
    // The stat cast from 7 has no name of its own and is expected to end at the object numbered 0,
    // so even an unknown stat goes through the provider.
    const Case cases[] = {
        {PlayerStat::Evolution, "Building1"},  {PlayerStat::BreakPower, "Building2"},
        {PlayerStat::GearPower, "Building11"}, {PlayerStat::SquadPower, "Building6"},
        {PlayerStat::AiPower, "Building17"},   {static_cast<PlayerStat>(7), "Building0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NameOf(GameUtils::GetDeviceForPlayerStat(c.stat)), "none");  // no building manager yet

    // The same stats are asked again with only the provider changed, so a null kept from the first
    // loop would fail here.
    IBuildingProvider::SetCurrent(&buildings);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.stat));
        EXPECT_EQ(NameOf(GameUtils::GetDeviceForPlayerStat(c.stat)), c.building);
    }
    buildings.buildings.erase(BuildingType::Nest);  // the nest is not built
    // The provider reads its map at each call. The same stat found "Building6" a moment ago, so a
    // remembered answer would show up as a pointer that is not null.
    EXPECT_EQ(GameUtils::GetDeviceForPlayerStat(PlayerStat::SquadPower), nullptr);
}

TEST_F(GameUtilsLookupsTest, AnObjectIsInTheAreaOnItOrItsNearestParentThatHasOne) {
    // The tree is Jungle (area) over Camp, Camp over Tent and Clearing (area), and Clearing over
    // Rock. Loner stands apart without an area.
    engine::SceneObject* jungle = engine::SceneObject::Create("Jungle");
    jungle->AddComponent<Area>();
    engine::SceneObject* camp = engine::SceneObject::Create("Camp", &jungle->transform());
    engine::SceneObject* tent = engine::SceneObject::Create("Tent", &camp->transform());
    engine::SceneObject* clearing = engine::SceneObject::Create("Clearing", &camp->transform());
    clearing->AddComponent<Area>();
    engine::SceneObject* rock = engine::SceneObject::Create("Rock", &clearing->transform());
    engine::SceneObject* loner = engine::SceneObject::Create("Loner");
    clearing->SetActive(false);  // a locked area's content may be hidden: it still belongs there
    struct Case {
        engine::SceneObject* object;
        const char* area;
    };
    // Rock and Clearing tell a search that includes inactive objects from one that skips them: the
    // skipping one would pass over the hidden Clearing and answer "Jungle" for both.
    const Case cases[] = {{tent, "Jungle"},   {camp, "Jungle"},       {jungle, "Jungle"},
                          {rock, "Clearing"}, {clearing, "Clearing"}, {loner, "none"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object->name());
        EXPECT_EQ(NameOf(GameUtils::GetParentArea(*c.object)), c.area);
    }
}

}  // namespace
}  // namespace vexa::test
