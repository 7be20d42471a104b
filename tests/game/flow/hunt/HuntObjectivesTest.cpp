// Hunt objectives at their edges: a level that places no camps, or camps without units, completes as soon as it is set
// up (nothing would ever die to test it), and an objective that asks for nothing reads done, not a fraction of zero.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/level/HuntState.h"
#include "game/progression/hunt/HuntLevel.h"
#include "game/progression/hunt/HuntObjectiveTracker.h"
#include "tests/game/flow/hunt/HuntFixture.h"

namespace vexa::test {
namespace {

// Each test writes a level template, builds a HuntManager around it with ManagerWithLevel, and
// makes that manager the fixture's hunts before entering. The entering helper and the camp lookup
// come from HuntFixture, so the edge level runs through the same steps as an ordinary hunt.
class HuntObjectivesTest : public HuntFixture {
protected:
    // A hunt manager whose meat hunt is `levelText`, in a scene of its own.
    HuntManager* ManagerWithLevel(const std::string& levelText) {
        // The scene refers to the level by this path, so the file has to be written before the
        // scene loads.
        Write("templates/hunts/Edge.json", levelText);
        auto op = LoadScene("Edge", R"({"objects": [{"id": 1, "name": "Hunts", "components": [{"type": "HuntManager",
            "fields": {"_huntLevels": {"Meat": {"template": "templates/hunts/Edge.json"}}}}]}]})");
        // An EXPECT, because a fatal gtest assertion cannot be used in a function that returns a
        // value. A failed load returns null instead, which callers must check before using the
        // manager.
        EXPECT_FALSE(op->failed()) << op->error();
        return op->failed() ? nullptr : op->scene()->GetRootObjects()[0]->GetComponent<HuntManager>();
    }
};

// One level without a fight and the requirements it should give; name becomes the suffix of the
// generated test's name.
struct EdgeCase {
    const char* name;
    const char* level;
    // The kill and camp requirements the tracker starts with.
    int enemies;
    int camps;
};

// WithParamInterface adds only the parameter, since the fixture already brings the testing::Test
// base and a second one would be ambiguous.
class HuntObjectivesEdgeTest : public HuntObjectivesTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(HuntObjectivesEdgeTest, AHuntWithNothingToFightCompletesAtOnce) {
    HuntManager* edge = ManagerWithLevel(GetParam().level);
    ASSERT_NE(edge, nullptr);
    hunts = edge;
    std::vector<HuntType> completed;
    // The handler is added before entering because the hunt completes during EnterAndLoad; one
    // added later would miss the event.
    HuntState::HuntCompleted.Add(this, [&](HuntType type) { completed.push_back(type); });
    EnterAndLoad(HuntType::Meat);
    // Comparing the whole list checks the hunt type and also that the event fired exactly once.
    EXPECT_EQ(completed, std::vector<HuntType>{HuntType::Meat});
    EXPECT_TRUE(edge->HuntCompleted());
    EXPECT_EQ(screens.Count("progress:stay"), 1) << "the leave bar runs as after a fought hunt";
    const HuntObjectiveTracker* tracker = edge->ObjectiveTracker();
    ASSERT_NE(tracker, nullptr);
    // Objectives() holds what is still to be done, while AllObjectives() keeps the finished ones
    // as well. Here the first is empty and the second still has both.
    EXPECT_TRUE(tracker->Objectives().empty());
    ASSERT_EQ(tracker->AllObjectives().size(), 2u);
    // The order is fixed: the kill objective comes first and the camp objective second.
    EXPECT_EQ(tracker->AllObjectives()[0]->Requirement(), GetParam().enemies);
    EXPECT_EQ(tracker->AllObjectives()[1]->Requirement(), GetParam().camps);
    for (const auto& objective : tracker->AllObjectives()) {
        EXPECT_TRUE(objective->IsCompleted());
        // With a requirement of 0 a plain division would be 0/0, which is not a number, so an
        // objective that asks for nothing must report full progress.
        EXPECT_FLOAT_EQ(objective->GetProgress(), 1.0f);
    }
    // The text still shows the raw counts, even though the progress reads 1.
    EXPECT_EQ(tracker->AllObjectives()[0]->GetProgressString(), "0/0");
    HuntState::HuntCompleted.Remove(this);
}

// The level has a camps manager, but that manager lists no spawn point layers, so there is nowhere
// to put a camp.
constexpr const char* kNoCampPlaces = R"({"objects": [
    {"id": 1, "name": "Empty", "transform": {"position": [100, 0, 0]}, "components": [{"type": "HuntLevel",
        "fields": {"_campsManager": {"object": 2, "component": "CampsManager"}}}]},
    {"id": 2, "name": "Camps", "parent": 1, "components": [{"type": "CampsManager"}]}]})";
// The level has no camps manager reference at all, so its objectives must be set up without one.
constexpr const char* kNoCampsManager =
    R"({"objects": [{"id": 1, "name": "Bare", "components": [{"type": "HuntLevel"}]}]})";

// The name generator gives each case a readable name. Gtest requires these names to be unique
// within the suite and free of spaces.
INSTANTIATE_TEST_SUITE_P(Levels, HuntObjectivesEdgeTest,
                         ::testing::Values(EdgeCase{"NoCampPlaces", kNoCampPlaces, 0, 0},
                                           EdgeCase{"NoCampsManager", kNoCampsManager, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Here the two objectives part ways: no units means 0 kills are required, while the single spawn
// point gives 1 camp to destroy.
TEST_F(HuntObjectivesTest, CampsWithoutUnitsLeaveOnlyTheCampsToDestroy) {
    // The camp has health and a variant but lists no units. Both tiers of the camp map below point
    // to this asset, so either tier gives the same unmanned camp.
    Write("assets/config/camps/Empty.json", R"({"type": "CampData", "fields": {"_campType": "Tier1", "_health": 10,
        "_variants": [{"template": "templates/camps/CampSmall.json"}]}})");
    HuntManager* edge = ManagerWithLevel(R"({"objects": [
        {"id": 1, "name": "Unmanned", "transform": {"position": [100, 0, 0]}, "components": [{"type": "HuntLevel",
            "fields": {"_campsManager": {"object": 2, "component": "CampsManager"}}}]},
        {"id": 2, "name": "Camps", "parent": 1, "components": [{"type": "CampsManager", "fields": {
            "_spawnPointLayers": [{"spawnPoints": [{"object": 3, "component": "CampSpawnPoint"}]}],
            "_campMap": {"Tier1": {"asset": "assets/config/camps/Empty.json"},
                         "Tier2": {"asset": "assets/config/camps/Empty.json"}}}}]},
        {"id": 3, "name": "Place", "parent": 2, "components": [{"type": "CampSpawnPoint"}]}]})");
    ASSERT_NE(edge, nullptr);
    hunts = edge;
    std::vector<HuntType> completed;
    HuntState::HuntCompleted.Add(this, [&](HuntType type) { completed.push_back(type); });
    EnterAndLoad(HuntType::Meat);
    const HuntObjectiveTracker* tracker = edge->ObjectiveTracker();
    ASSERT_NE(tracker, nullptr);
    ASSERT_EQ(tracker->Objectives().size(), 1u) << "the kill objective is met with nothing to kill";
    EXPECT_EQ(tracker->Objectives()[0]->Requirement(), 1);
    // One open objective is enough to hold back completion, unlike the levels above that complete
    // on entry.
    EXPECT_TRUE(completed.empty());
    const std::vector<Target*> camps = Camps();
    ASSERT_EQ(camps.size(), 1u);
    // This camp is the whole requirement, so its death takes the count from 0 of 1 to 1 of 1 and
    // completes the hunt.
    Kill(*camps[0]);
    EXPECT_EQ(completed, std::vector<HuntType>{HuntType::Meat});
    HuntState::HuntCompleted.Remove(this);
}

}  // namespace
}  // namespace vexa::test
