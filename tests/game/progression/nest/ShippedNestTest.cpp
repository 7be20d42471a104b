// The nest the game ships in its base, cut out of the base scene with the game's own content beside it: built from its
// construction table, its free first level pays for the melee minion, whose egg from the units database is called,
// planted at the spawner's spot and hatched.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/content/Assets.h"
#include "engine/content/SceneDocument.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/WorldText.h"
#include "game/actors/minions/Egg.h"
#include "game/core/config/GameResources.h"
#include "game/core/save/GameProgressSave.h"
#include "game/progression/buildings/Building.h"
#include "game/progression/buildings/BuildingActionRequirement.h"
#include "game/progression/buildings/BuildingConstructionAction.h"
#include "game/progression/buildings/BuildingManager.h"
#include "game/progression/nest/EggSpawner.h"
#include "game/progression/nest/Nest.h"
#include "game/progression/nest/PterozaurusOnRock.h"
#include "tests/game/progression/buildings/BuildingFixture.h"
#include "tests/support/ShippedSceneCut.h"

namespace vexa::test {
namespace {

// The base's registry and its nest with everything under it, the nest standing at the root, without the widgets.
std::string NestScene() {
    nlohmann::json scene = ShippedSubtree("scenes/__VexaBase.json", "Nest", {"WorldObjects"});
    for (nlohmann::json& o : scene["objects"])
        if (o.contains("components"))
            for (nlohmann::json& c : o["components"])
                if (c.contains("fields")) c["fields"].erase("uiTemplate");
    return scene.dump();
}

class ShippedNestTest : public BuildingFixture {
protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        std::filesystem::copy(
            std::filesystem::path(VEXA_SOURCE_DIR) / "content", root_,
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        auto resources = engine::Assets::Load<GameResources>("assets/GameResources.json");
        ASSERT_TRUE(resources) << resources.error().message;
        services->resources = *resources;
        Nest::EggCalled.Add(this, [this] { news.push_back("called"); });
        Nest::EggPlanted.Add(this, [this](AgentType t) { news.push_back("planted " + Name(t)); });
        Nest::EggHatched.Add(this, [this](AgentType t) { news.push_back("hatched " + Name(t)); });
    }
    static std::string Name(AgentType type) { return std::to_string(static_cast<int>(type)); }
    std::vector<std::string> news;
};

TEST_F(ShippedNestTest, TheBuiltNestHatchesItsFirstMinionFromItsEgg) {
    StartRun(NestScene());
    Building* building = BuildingManager::GetBuilding(BuildingType::Nest);
    ASSERT_NE(building, nullptr);
    auto* construction = building->TryGetBuildingAction<BuildingConstructionAction>();
    ASSERT_NE(construction, nullptr);
    const BuildingActionRequirement* price = construction->GetActionRequirements();
    ASSERT_TRUE(price != nullptr && !price->loot.empty());
    for (size_t i = 0; i < price->loot.size(); ++i) {
        SetWallet(price->loot[i].type, price->loot[i].amount);
        construction->PayResource(static_cast<int>(i), price->loot[i].amount);
    }
    construction->StartAction();
    services->now += 3600;
    Seconds(1);
    ASSERT_EQ(construction->CurrentState(), BuildingAction::State::Claim);
    construction->Complete();

    EXPECT_EQ(Nest::Level(), 1);
    EXPECT_TRUE(Progress().GetBaseSave().IsMinionUnlocked(AgentType::VexaMelee));
    EXPECT_EQ(news, std::vector<std::string>{"called"});
    // The reptile on the rock by the nest takes off at the call and lands again after the planting.
    engine::Animator* reptile = nullptr;
    for (PterozaurusOnRock* perched : engine::FindObjectsOfType<PterozaurusOnRock>())
        reptile = perched->_animator.Get();
    ASSERT_NE(reptile, nullptr);
    Frames(1, 0.125);
    EXPECT_TRUE(reptile->IsInState("Flying"));
    Frames(23, 0.125);
    EggSpawner* spawner = engine::FindObjectsOfType<EggSpawner>().front();
    Egg* egg = spawner->CurrentEgg();
    ASSERT_NE(egg, nullptr);
    EXPECT_EQ(egg->AgentType(), AgentType::VexaMelee);
    EXPECT_EQ(egg->CurrentHealth(), 20);
    EXPECT_EQ(egg->transform().parent(), &spawner->transform().Find("EggSpot")->sceneObject().transform());
    auto* label = egg->sceneObject().GetComponentInChildren<engine::WorldText>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "3s");
    Frames(24, 0.125);
    EXPECT_EQ(news, (std::vector<std::string>{"called", "planted 100", "hatched 100"}));
    EXPECT_TRUE(egg->HasHatched());
    EXPECT_TRUE(Progress().GetBaseSave().Eggs().empty());
    Frames(2, 0.125);
    EXPECT_TRUE(reptile->IsInState("Perched"));
}

}  // namespace
}  // namespace vexa::test
