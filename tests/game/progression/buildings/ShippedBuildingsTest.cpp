// The evolution station, the gear armory, the AI altar and the minion station the game ships in its base, cut out of
// the base scene with the game's own content beside them: each is built from its construction table where it has one,
// sells its upgrade for the currencies of its table, raises what it is for through the level's player, and keeps both
// across a restart without charging anything twice.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/actors/player/Player.h"
#include "game/core/level/MinionEvents.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/save/PlayerSave.h"
#include "game/progression/buildings/Building.h"
#include "game/progression/buildings/BuildingActionRequirement.h"
#include "game/progression/buildings/BuildingConstructionAction.h"
#include "game/progression/buildings/BuildingManager.h"
#include "game/progression/buildings/UpgradeAiPowerAction.h"
#include "game/progression/buildings/UpgradeEvolutionAction.h"
#include "game/progression/buildings/UpgradeGearPowerAction.h"
#include "game/progression/buildings/UpgradeMinionAction.h"
#include "tests/game/progression/buildings/ShippedBaseFixture.h"
#include "tests/support/ShippedSceneCut.h"

namespace vexa::test {
namespace {

using State = BuildingAction::State;
using Amounts = std::map<CurrencyType, int>;

// Held and Spent look at these currencies alone. A price in a currency missing here would go
// unnoticed, so the list must cover whatever the tables charge.
constexpr CurrencyType kCurrencies[] = {CurrencyType::Wood, CurrencyType::Stone,   CurrencyType::Metal,
                                        CurrencyType::Meat, CurrencyType::Mutagen, CurrencyType::Gem};

// The four buildings with everything under them, each standing at the root, without their widgets.
std::string StationsScene() {
    nlohmann::json scene = {{"objects", nlohmann::json::array()}};
    // Ids already taken, so that an object found in more than one cut enters the scene once.
    std::set<int> ids;
    for (const char* root : {"EvolutionStation", "GearArmory", "AiAltar", "MinionStation"}) {
        const nlohmann::json cut = ShippedSubtree("scenes/__VexaBase.json", root, {"WorldObjects"});
        // An empty cut means the root was not found in the base scene; the message names which
        // one.
        EXPECT_FALSE(cut["objects"].empty()) << root;
        // Each object is copied because the cut is const and the widget field is removed from the
        // copy. Erasing a key that is not there does nothing.
        for (nlohmann::json o : cut["objects"]) {
            if (!ids.insert(o["id"].get<int>()).second) continue;
            if (o.contains("components"))
                for (nlohmann::json& c : o["components"])
                    if (c.contains("fields")) c["fields"].erase("uiTemplate");
            scene["objects"].push_back(o);
        }
    }
    return scene.dump();
}

class ShippedBuildingsTest : public ShippedBaseFixture {
protected:
    void SetUp() override {
        ShippedBaseFixture::SetUp();
        // The minion manager's part: the minion the station trains goes up a level.
        MinionEvents::LevelUpMinionRequested.Add(this, [](AgentType type) {
            // The handler looks up the record at each call instead of holding a reference, so it
            // still works on the current save after a restart.
            MinionSave& minion = Progress().GetBaseSave().GetMinionSave(type);
            minion.SetLevel(minion.Level() + 1);
        });
        // The nest stands with its first minion, which the minion station trains.
        Progress().GetBaseSave().SetNestLevel(1);
        // This level is the minion station's statBefore of 1 in Stations().
        Progress().GetBaseSave().GetMinionSave(AgentType::VexaMelee).SetLevel(1);
        // Fifty of each is enough for every purchase made here. Wood is used most: 4 + 3 for the
        // evolution station, 4 for the armory and 3 for the minion station, 14 in all.
        for (CurrencyType type : kCurrencies)
            SetWallet(type, 50);
    }

    static Amounts Held() {
        Amounts held;
        for (CurrencyType type : kCurrencies)
            held[type] = BuildingFixture::Wallet(type);
        return held;
    }
    // Lists the currencies that changed and leaves the others out, so the result compares directly
    // with a price: 50 wood before and 46 now gives {Wood: 4}. It reads the wallet at the time of
    // the call, so one earlier snapshot can be checked several times.
    static Amounts Spent(const Amounts& before) {
        Amounts spent;
        for (const auto& [type, amount] : before)
            if (amount != BuildingFixture::Wallet(type)) spent[type] = amount - BuildingFixture::Wallet(type);
        return spent;
    }
    // Takes the action through its widget's steps (deposits or START, the free skip, CLAIM); returns what the
    // wallet lost on the way.
    Amounts Buy(BuildingAction& action) {
        // The snapshot comes before the deposits, since those may already take from the wallet.
        const Amounts before = Held();
        const BuildingActionRequirement* price = action.GetActionRequirements();
        EXPECT_NE(price, nullptr);
        // The fatal gtest assertions cannot be used in a function that returns a value, so a
        // missing price is reported above and left here by hand.
        if (price == nullptr) return {};
        // Actions paid from the save need every loot entry deposited by its index before they can
        // start. The others are charged by StartAction itself.
        if (action.Payment() == BuildingAction::PaymentType::FromSave)
            for (size_t i = 0; i < price->loot.size(); ++i)
                action.PayResource(static_cast<int>(i), price->loot[i].amount);
        EXPECT_TRUE(action.IsRequirementMet());
        action.StartAction();
        // Ends the timer without moving the clock. If this cost anything, it would show in the
        // returned amounts.
        action.FinishTimerNow();
        EXPECT_EQ(action.CurrentState(), State::Claim);
        action.Complete();
        // Measured after the claim, so a charge at any step, from deposit to claim, is included.
        return Spent(before);
    }
};

// What is expected of one building. The upgrade and the stat are functions, not stored pointers or
// values, because a restart replaces the buildings and each test reads the stat both before and
// after buying.
struct Station {
    std::string name;
    BuildingType type;
    std::function<BuildingAction*(Building&)> upgrade;
    Amounts construction;  // empty: the building stands from the start
    Amounts price;         // of the first upgrade
    std::function<int()> stat;
    int statBefore;
};

std::vector<Station> Stations() {
    using C = CurrencyType;
    // These amounts repeat the first rows of the shipped tables, so a change to those prices has
    // to be made here too. The altar's empty construction also tells the tests to expect no
    // construction action on it.
    return {
        {"evolution station",
         BuildingType::EvolutionStation,
         [](Building& b) { return b.TryGetBuildingAction<UpgradeEvolutionAction>(); },
         {{C::Wood, 4}, {C::Stone, 2}},
         {{C::Meat, 5}, {C::Wood, 3}},
         [] { return Player::Evolution(); },
         1},
        {"gear armory",
         BuildingType::GearArmory,
         [](Building& b) { return b.TryGetBuildingAction<UpgradeGearPowerAction>(); },
         {{C::Wood, 4}, {C::Metal, 2}},
         {{C::Metal, 4}},
         [] { return Player::GearPower(); },
         0},
        {"AI altar",
         BuildingType::AiAltar,
         [](Building& b) { return b.TryGetBuildingAction<UpgradeAiPowerAction>(); },
         {},
         {{C::Stone, 3}},
         [] { return Player::PlayerSave()->GetAiLevel(AiPowerType::Red); },
         0},
        {"minion station",
         BuildingType::MinionStationBase,
         [](Building& b) { return b.TryGetBuildingAction<UpgradeMinionAction>(); },
         {{C::Wood, 3}, {C::Stone, 3}},
         {{C::Meat, 5}},
         [] { return MinionEvents::GetMinionLevel(AgentType::VexaMelee); },
         1},
    };
}

TEST_F(ShippedBuildingsTest, EachIsBuiltThenSellsItsUpgradeForTheCurrenciesOfItsTable) {
    StartRun(StationsScene());
    for (const Station& s : Stations()) {
        SCOPED_TRACE(s.name);
        Building* building = BuildingManager::GetBuilding(s.type);
        ASSERT_NE(building, nullptr);
        BuildingAction* upgrade = s.upgrade(*building);
        ASSERT_NE(upgrade, nullptr);
        auto* construction = building->TryGetBuildingAction<BuildingConstructionAction>();
        // The action must exist exactly when the row lists a construction price, so a building
        // that gains or loses its construction step fails here.
        EXPECT_EQ(construction != nullptr, !s.construction.empty());
        if (construction != nullptr) {
            // Nothing is sold before the building stands.
            EXPECT_EQ(building->Level(), 0);
            EXPECT_EQ(upgrade->CurrentState(), State::Inactive);
            EXPECT_EQ(construction->CurrentState(), State::Default);
            // For the evolution station this must return 4 wood and 2 stone, with no other
            // currency touched.
            EXPECT_EQ(Buy(*construction), s.construction);
            EXPECT_EQ(building->Level(), 1);
            // Its one level is built, so the construction is no longer on offer.
            EXPECT_EQ(construction->CurrentState(), State::Inactive);
        }
        // Building it has moved the upgrade from Inactive to Default. This check is fatal because
        // buying an upgrade that is not on offer would make the later checks meaningless.
        ASSERT_EQ(upgrade->CurrentState(), State::Default);
        EXPECT_EQ(s.stat(), s.statBefore);
        EXPECT_EQ(Buy(*upgrade), s.price);
        // The stat goes up by one on the claim: evolution from 1 to 2, gear power from 0 to 1.
        EXPECT_EQ(s.stat(), s.statBefore + 1);
        EXPECT_EQ(upgrade->CurrentState(), State::Default) << "the next level is on offer";
    }
}

TEST_F(ShippedBuildingsTest, ARestartFindsThemBuiltAndUpgradedAndChargesNothingAgain) {
    StartRun(StationsScene());
    for (const Station& s : Stations()) {
        Building* building = BuildingManager::GetBuilding(s.type);
        ASSERT_NE(building, nullptr);
        // The altar has no construction action and goes straight to its upgrade.
        if (auto* construction = building->TryGetBuildingAction<BuildingConstructionAction>()) Buy(*construction);
        Buy(*s.upgrade(*building));
    }
    // Taken after all the purchases: wood, for one, is down from 50 to 36 and must still be 36
    // after the restart.
    const Amounts left = Held();
    Restart();
    EXPECT_EQ(Held(), left);
    for (const Station& s : Stations()) {
        SCOPED_TRACE(s.name);
        // The restart loaded the scene again, so pointers from before it are dead and each
        // building is looked up anew.
        Building* building = BuildingManager::GetBuilding(s.type);
        ASSERT_NE(building, nullptr);
        if (auto* construction = building->TryGetBuildingAction<BuildingConstructionAction>()) {
            EXPECT_EQ(building->Level(), 1);
            EXPECT_EQ(construction->CurrentState(), State::Inactive);
        }
        BuildingAction* upgrade = s.upgrade(*building);
        // The stat was raised before the restart; still being one above its start shows it was
        // saved and not applied a second time.
        EXPECT_EQ(s.stat(), s.statBefore + 1);
        EXPECT_EQ(upgrade->CurrentState(), State::Default);
        EXPECT_EQ(upgrade->GetResourcePaidAmount(0), 0) << "nothing deposited for the next level";
        EXPECT_FALSE(upgrade->HasProgressStarted());
    }
}

TEST_F(ShippedBuildingsTest, AnUpgradeStartedBeforeARestartIsClaimedAfterItWithoutAnotherCharge) {
    StartRun(StationsScene());
    Building* armory = BuildingManager::GetBuilding(BuildingType::GearArmory);
    ASSERT_NE(armory, nullptr);
    Buy(*armory->TryGetBuildingAction<BuildingConstructionAction>());
    auto* upgrade = armory->TryGetBuildingAction<UpgradeGearPowerAction>();
    const Amounts before = Held();
    // No deposit comes first: this upgrade takes its whole price at the start, as the next check
    // shows.
    upgrade->StartAction();
    EXPECT_EQ(Spent(before), (Amounts{{CurrencyType::Metal, 4}}));
    Restart();
    // The old pointer belonged to the scene that the restart replaced.
    upgrade = BuildingManager::GetBuilding(BuildingType::GearArmory)->TryGetBuildingAction<UpgradeGearPowerAction>();
    EXPECT_EQ(upgrade->CurrentState(), State::Progress);
    // The clock jumps an hour, which is longer than the timer. The action notices on its
    // one-second check, so a second of frames has to run before the state is read.
    services->now += 3600;
    Seconds(1);
    ASSERT_EQ(upgrade->CurrentState(), State::Claim);
    upgrade->Complete();
    EXPECT_EQ(Player::GearPower(), 1);
    // The snapshot is from before the start, so this covers the start, the restart and the claim
    // together; a second charge would make it 8 metal.
    EXPECT_EQ(Spent(before), (Amounts{{CurrencyType::Metal, 4}}));
}

TEST_F(ShippedBuildingsTest, TheirLooksFollowTheirActions) {
    auto roots = StartRun(StationsScene());
    // The object of that name somewhere under the building's root.
    auto named = [&](const std::string& building, const std::string& name) -> engine::SceneObject* {
        // A std::function, because the search calls itself. It goes depth first and returns the
        // first match, so with repeated names the earliest in child order wins.
        std::function<engine::SceneObject*(engine::Transform&)> find = [&](engine::Transform& at) {
            if (at.sceneObject().name() == name) return &at.sceneObject();
            for (engine::Transform* child : at.children())
                if (engine::SceneObject* found = find(*child)) return found;
            // The cast gives this return the same type as the others; a bare nullptr would make
            // the lambda's return types disagree.
            return static_cast<engine::SceneObject*>(nullptr);
        };
        // Roots are matched by object name, which can differ from the building type: MinionStation
        // here is MinionStationBase there.
        for (engine::SceneObject* root : roots)
            if (root->name() == building) return find(root->transform());
        return nullptr;
    };
    // The evolution station waves its flag when it is built, and its blob glows while an evolution waits.
    Building* station = BuildingManager::GetBuilding(BuildingType::EvolutionStation);
    ASSERT_NE(station, nullptr);
    engine::SceneObject* flag = named("EvolutionStation", "Flag");
    ASSERT_NE(flag, nullptr);
    Buy(*station->TryGetBuildingAction<BuildingConstructionAction>());
    // The animator needs a frame to move into its new state.
    Frames(1);
    EXPECT_TRUE(flag->GetComponent<engine::Animator>()->IsInState("Waving"));
    engine::SceneObject* blob = named("EvolutionStation", "Blob");
    ASSERT_NE(blob, nullptr);
    auto* evolution = station->TryGetBuildingAction<UpgradeEvolutionAction>();
    // The steps are taken one at a time instead of through Buy, which runs on to the claim and
    // would skip the states in which the blob is checked.
    for (size_t i = 0; i < evolution->GetActionRequirements()->loot.size(); ++i)
        evolution->PayResource(static_cast<int>(i), evolution->GetActionRequirements()->loot[i].amount);
    evolution->StartAction();
    // While the timer runs the blob stays hidden; it shows between the timer's end and the claim.
    EXPECT_FALSE(blob->activeSelf());
    evolution->FinishTimerNow();
    EXPECT_TRUE(blob->activeSelf());
    evolution->Complete();
    EXPECT_FALSE(blob->activeSelf());

    // The armory's rack shows the ready look of the upgrade that waits to be claimed, and its glow.
    Building* armory = BuildingManager::GetBuilding(BuildingType::GearArmory);
    Buy(*armory->TryGetBuildingAction<BuildingConstructionAction>());
    auto* gear = armory->TryGetBuildingAction<UpgradeGearPowerAction>();
    gear->StartAction();
    gear->FinishTimerNow();
    // The idle look and the ready look exclude each other, so both are checked on each side of the
    // claim.
    EXPECT_FALSE(named("GearArmory", "Idle")->activeSelf());
    EXPECT_TRUE(named("GearArmory", "Ready1")->activeSelf());
    EXPECT_TRUE(named("GearArmory", "Glow")->activeSelf());
    gear->Complete();
    EXPECT_TRUE(named("GearArmory", "Idle")->activeSelf());
    EXPECT_FALSE(named("GearArmory", "Ready1")->activeSelf());
    EXPECT_FALSE(named("GearArmory", "Glow")->activeSelf());

    // The minion station works while its upgrade's timer runs, and stops once it has run out.
    Building* minions = BuildingManager::GetBuilding(BuildingType::MinionStationBase);
    Buy(*minions->TryGetBuildingAction<BuildingConstructionAction>());
    Frames(1);
    auto* training = minions->TryGetBuildingAction<UpgradeMinionAction>();
    engine::SceneObject* works = named("MinionStation", "Station");
    ASSERT_NE(works, nullptr);
    engine::Animator* animator = works->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    // Standing but with nothing in training, the station must be at rest; this makes the change
    // below meaningful.
    EXPECT_FALSE(animator->GetBool("isActive"));
    training->StartAction();
    // No frame passes between the start and this check, so the station has to react within the
    // call itself.
    EXPECT_TRUE(animator->GetBool("isActive"));
    training->FinishTimerNow();
    // The upgrade is still unclaimed here: the end of the timer stops the work, not the claim.
    EXPECT_FALSE(animator->GetBool("isActive"));
}

}  // namespace
}  // namespace vexa::test
