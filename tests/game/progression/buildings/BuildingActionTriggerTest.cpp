// The ground areas of the armory the game ships in its base: its construction area and its upgrade area lie on the
// same spot, and the player walking in there opens only the action now on offer (the construction before the armory
// stands, the upgrade after), walking out closes it, and nothing but the player opens anything.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/SphereCollider.h"
#include "game/progression/buildings/Building.h"
#include "game/progression/buildings/BuildingActionRequirement.h"
#include "game/progression/buildings/BuildingConstructionAction.h"
#include "game/progression/buildings/BuildingManager.h"
#include "game/progression/buildings/UpgradeGearPowerAction.h"
#include "tests/game/progression/buildings/ShippedBaseFixture.h"
#include "tests/support/ShippedSceneCut.h"

namespace vexa::test {
namespace {

// Where the armory's two areas lie in the base, and a spot well away from every building.
const engine::Vector3 kArmoryAreas(14.0f, 0.0f, -1.0f);
const engine::Vector3 kAway(60.0f, 0.0f, 60.0f);

class BuildingActionTriggerTest : public ShippedBaseFixture {
protected:
    void SetUp() override {
        ShippedBaseFixture::SetUp();
        nlohmann::json cut = ShippedSubtree("scenes/__VexaBase.json", "GearArmory", {"WorldObjects"});
        ASSERT_FALSE(cut["objects"].empty());
        for (nlohmann::json& o : cut["objects"])
            if (o.contains("components"))
                for (nlohmann::json& c : o["components"])
                    if (c.contains("fields")) c["fields"].erase("uiTemplate");
        StartRun(cut.dump());
        Building* armory = BuildingManager::GetBuilding(BuildingType::GearArmory);
        ASSERT_NE(armory, nullptr);
        construction = armory->TryGetBuildingAction<BuildingConstructionAction>();
        upgrade = armory->TryGetBuildingAction<UpgradeGearPowerAction>();
        ASSERT_NE(construction, nullptr);
        ASSERT_NE(upgrade, nullptr);
        construction->InUseToggled.Add(
            this, [this](bool on) { heard.push_back(on ? "construction in" : "construction out"); });
        upgrade->InUseToggled.Add(this, [this](bool on) { heard.push_back(on ? "upgrade in" : "upgrade out"); });
        walker = &ThePlayer().sceneObject();
        walker->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
        walker->transform().SetPosition(kAway);
        Step();
        heard.clear();
    }
    void TearDown() override {
        if (construction != nullptr) construction->InUseToggled.Remove(this);
        if (upgrade != nullptr) upgrade->InUseToggled.Remove(this);
        ShippedBaseFixture::TearDown();
    }
    // Moves `who` and runs one physics step; what the actions heard meanwhile.
    std::vector<std::string> WalkTo(engine::SceneObject& who, const engine::Vector3& at) {
        heard.clear();
        who.transform().SetPosition(at);
        Step();
        return heard;
    }
    void Step() { Tick(engine::Time::fixedDeltaTime()); }
    void Build() {
        SetWallet(CurrencyType::Wood, 50);
        SetWallet(CurrencyType::Metal, 50);
        const BuildingActionRequirement* price = construction->GetActionRequirements();
        ASSERT_NE(price, nullptr);
        for (size_t i = 0; i < price->loot.size(); ++i)
            construction->PayResource(static_cast<int>(i), price->loot[i].amount);
        construction->StartAction();
        construction->FinishTimerNow();
        construction->Complete();
        ASSERT_EQ(construction->CurrentState(), BuildingAction::State::Inactive);
        ASSERT_EQ(upgrade->CurrentState(), BuildingAction::State::Default);
        Step();
    }

    using Heard = std::vector<std::string>;
    BuildingConstructionAction* construction = nullptr;
    UpgradeGearPowerAction* upgrade = nullptr;
    engine::SceneObject* walker = nullptr;
    Heard heard;
};

TEST_F(BuildingActionTriggerTest, BeforeTheArmoryStandsOnlyItsConstructionOpens) {
    EXPECT_EQ(WalkTo(*walker, kArmoryAreas), (Heard{"construction in"}));
    EXPECT_EQ(WalkTo(*walker, kArmoryAreas + engine::Vector3(0.5f, 0.0f, 0.0f)), Heard{}) << "moving about inside";
    EXPECT_EQ(WalkTo(*walker, kAway), (Heard{"construction out"}));
}

TEST_F(BuildingActionTriggerTest, OnceItStandsTheSameSpotOpensTheUpgrade) {
    Build();
    heard.clear();
    EXPECT_EQ(WalkTo(*walker, kArmoryAreas), (Heard{"upgrade in"}));
    EXPECT_EQ(WalkTo(*walker, kAway), (Heard{"upgrade out"}));
}

TEST_F(BuildingActionTriggerTest, NothingButThePlayerOpensAnAction) {
    engine::SceneObject* crate = engine::SceneObject::Create("Crate");
    crate->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    crate->transform().SetPosition(kAway);
    Step();
    EXPECT_EQ(WalkTo(*crate, kArmoryAreas), Heard{});
    EXPECT_EQ(WalkTo(*crate, kAway), Heard{});
}

// Built while the player stands on the spot: the upgrade opens without him stepping out and in again.
TEST_F(BuildingActionTriggerTest, BuiltWithThePlayerOnTheSpotTheUpgradeOpensAtOnce) {
    ASSERT_EQ(WalkTo(*walker, kArmoryAreas), (Heard{"construction in"}));
    heard.clear();
    Build();
    Step();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "upgrade in"), 1) << ::testing::PrintToString(heard);
    EXPECT_EQ(WalkTo(*walker, kAway), (Heard{"upgrade out"}));
}

}  // namespace
}  // namespace vexa::test
