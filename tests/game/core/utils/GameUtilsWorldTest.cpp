// GameUtils' world-facing helpers: quest progress, stats, searches, midpoints, the frustum test and the Z turn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/SphereCollider.h"
#include "framework/save/Save.h"
#include "game/core/config/GameResources.h"
#include "game/core/save/PlayerSave.h"
#include "game/core/save/QuestSave.h"
#include "game/core/utils/GameUtils.h"
#include "tests/game/core/config/ConfigTesting.h"

namespace vexa::test {
namespace {

class GameUtilsWorldTest : public ConfigFixture {
protected:
    // Save data and the state inside GameUtils are static and outlive a test. Both are reset
    // before and after, so a test neither inherits claimed quests nor leaves any behind.
    void SetUp() override {
        ConfigFixture::SetUp();
        Save::ResetSave();
        GameUtils::ResetForTests();
    }
    void TearDown() override {
        Save::ResetSave();
        GameUtils::ResetForTests();
        ConfigFixture::TearDown();
    }
    // A chain of `count` quests "q0", "q1", ...
    void UseChain(int count) {
        // The place in this array is the quest's index in the chain. A count of 2 gives the
        // entries q0 and q1, with a comma before each one but the first.
        std::string quests;
        for (int i = 0; i < count; ++i)
            quests += std::string(i > 0 ? ", " : "") + R"({"$type": "Quest", "_id": "q)" + std::to_string(i) + R"("})";
        // The quest file is written before the resources are loaded, because they refer to it by
        // path. Starting the services with those resources then makes this the current chain.
        Write("assets/quests.json", R"({"type": "QuestsDatabase", "fields": {"_quests": [)" + quests + "]}}");
        auto* resources = LoadAsset<GameResources>("assets/resources.json", R"({"type": "GameResources", "fields": {
            "_questsDatabase": {"asset": "assets/quests.json"}}})");
        ASSERT_NE(resources, nullptr);
        StartGameServices(resources);
    }
    // Claims straight in the save, with no regard to the order of the chain, so tests can leave
    // gaps.
    static void Claim(const std::string& id) { Save::Instance().GetData<QuestSave>()->ClaimQuest(id); }
    engine::SceneObject* At(const char* name, engine::Vector3 position) {
        engine::SceneObject* o = engine::SceneObject::Create(name);
        o->transform().SetPosition(position);
        return o;
    }
};

TEST_F(GameUtilsWorldTest, AQuestIndexCountsAsCompletedWhenItOrAnyLaterQuestIsClaimed) {
    UseChain(8);
    Claim("q7");
    Claim("q2");
    struct Case {
        int index;
        bool completed;
    };
    // With 2 and 7 claimed, index 0 counts through the later claims, and 3 and 5 count only
    // because of 7. Index 8 lies past the chain and -1 before it, so neither is completed.
    const Case cases[] = {{0, true}, {2, true}, {3, true}, {5, true}, {7, true}, {8, false}, {-1, false}};
    for (const Case& c : cases)
        EXPECT_EQ(GameUtils::IsQuestIndexCompleted(c.index), c.completed) << "index " << c.index;
}

TEST_F(GameUtilsWorldTest, AnIndexPastAShortChainIsNeverCompleted) {
    // All five quests are claimed, so index 5 can only be refused because it is outside the chain.
    UseChain(5);
    for (int i = 0; i < 5; ++i)
        Claim("q" + std::to_string(i));
    EXPECT_TRUE(GameUtils::IsQuestIndexCompleted(4));
    EXPECT_FALSE(GameUtils::IsQuestIndexCompleted(5));
}

TEST_F(GameUtilsWorldTest, AQuestsIndexComesFromTheCurrentChainAndAnUnknownIdIsMinusOne) {
    UseChain(4);
    EXPECT_EQ(GameUtils::GetQuestIndexFromId("q0"), 0);
    EXPECT_EQ(GameUtils::GetQuestIndexFromId("q3"), 3);
    EXPECT_EQ(GameUtils::GetQuestIndexFromId("elsewhere"), -1);
}

TEST_F(GameUtilsWorldTest, StatValuesAreTheSavedLevels) {
    PlayerSave* save = Save::Instance().GetData<PlayerSave>();
    // The four levels all differ, so a stat that read its neighbour's value would fail.
    save->SetEvolution(3);
    save->SetBreakPower(4);
    save->SetGearPower(2);
    save->SetSquadPower(17);
    EXPECT_EQ(GameUtils::GetPlayerStatValue(PlayerStat::Evolution), 3);
    EXPECT_EQ(GameUtils::GetPlayerStatValue(PlayerStat::BreakPower), 4);
    EXPECT_EQ(GameUtils::GetPlayerStatValue(PlayerStat::GearPower), 2);
    EXPECT_EQ(GameUtils::GetPlayerStatValue(PlayerStat::SquadPower), 17);
    // A stat without a saved level reads as 0.
    EXPECT_EQ(GameUtils::GetPlayerStatValue(static_cast<PlayerStat>(9)), 0);
}

TEST_F(GameUtilsWorldTest, TheClosestDeadHumanIsTheNearestBodyOnItsLayerWithinTwentyUnits) {
    // The search needs both the layer and the collider set here: a body without a collider could
    // not be met by a physics query.
    auto body = [&](const char* name, engine::Vector3 at, int layer) {
        engine::SceneObject* o = At(name, at);
        o->SetLayer(layer);
        o->AddComponent<engine::SphereCollider>();
        return o;
    };
    // From the origin the bodies stand at 15, 6, 1 and 30 units. The one at 1 is nearest but on
    // layer 8, and the one at 30 is out of reach, which leaves 6 against 15.
    body("Far", engine::Vector3(15, 0, 0), GameUtils::DeadHumanLayer);
    body("Near", engine::Vector3(0, 0, 6), GameUtils::DeadHumanLayer);
    body("Alive", engine::Vector3(1, 0, 0), 8);
    body("Beyond", engine::Vector3(0, 0, -30), GameUtils::DeadHumanLayer);
    // A frame passes before the search, so that the physics knows the new colliders.
    Tick();
    engine::Transform* found = GameUtils::GetClosestDeadHuman(engine::Vector3(0));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->sceneObject().name(), "Near");
    // From z -200 the nearest body, at z -30, is still 170 units away, so nothing is found.
    EXPECT_EQ(GameUtils::GetClosestDeadHuman(engine::Vector3(0, 0, -200)), nullptr);
}

TEST_F(GameUtilsWorldTest, TheClosestTransformSkipsMembersThatAreGoneAndTheFirstWinsATie) {
    engine::SceneObject* a = At("A", engine::Vector3(3, 0, 0));
    engine::SceneObject* b = At("B", engine::Vector3(-3, 0, 0));
    engine::SceneObject* gone = At("Gone", engine::Vector3(1, 0, 0));
    // The destroyed member would win with a distance of 1 if it still counted. A and B are both 3
    // away, and A is found because it comes first.
    std::vector<engine::Ref<engine::Transform>> members{&gone->transform(), &a->transform(), &b->transform()};
    engine::Object::Destroy(gone);
    // Destruction is completed by the frame that runs here; after it the reference in the list no
    // longer leads to an object.
    Tick();
    EXPECT_EQ(GameUtils::GetClosestTransform(engine::Vector3(0), members), &a->transform());
    EXPECT_EQ(GameUtils::GetClosestTransform(engine::Vector3(0), std::vector<engine::Transform*>{}), nullptr);
}

TEST_F(GameUtilsWorldTest, TheMidpointOfThreeOfWhichOneIsGoneIsTheMiddleOfTheOtherTwo) {
    engine::SceneObject* a = At("A", engine::Vector3(2, 0, 4));
    engine::SceneObject* b = At("B", engine::Vector3(6, 2, 0));
    engine::SceneObject* gone = At("Gone", engine::Vector3(100, 100, 100));
    std::vector<engine::Ref<engine::Transform>> members{&a->transform(), &gone->transform(), &b->transform()};
    engine::Object::Destroy(gone);
    Tick();
    // The sum is divided by the members still there: (2+6)/2, (0+2)/2 and (4+0)/2 give (4, 1, 2).
    // Dividing by the list's three entries would pull the point towards the origin.
    EXPECT_EQ(GameUtils::GetMidpoint(members), engine::Vector3(4, 1, 2));
    // An empty list gives the origin, so there is no division by zero.
    EXPECT_EQ(GameUtils::GetMidpoint(std::vector<engine::Transform*>{}), engine::Vector3(0));
}

TEST_F(GameUtilsWorldTest, ABoxMeetsTheFrustumUnlessItLiesWhollyOutsideOnePlane) {
    // The camera stays at the origin with its default rotation and looks along +Z, so the z values
    // below are distances in front of it.
    engine::SceneObject* eye = At("Eye", engine::Vector3(0));
    auto* camera = eye->AddComponent<engine::Camera>();
    struct Case {
        engine::Vector3 center;
        engine::Vector3 extents;
        bool inside;
    };
    // Extents are half sizes. The box centred at x 30 with 29.5 spans 0.5 to 59.5: its centre is
    // out of view but its near edge is not. The last box ends at z 0.15, still short of the near
    // plane.
    const Case cases[] = {
        {{0, 0, 10}, {1, 1, 1}, true},                 // straight ahead
        {{0, 0, -10}, {1, 1, 1}, false},               // behind
        {{200, 0, 10}, {1, 1, 1}, false},              // far to the side
        {{0, 0, 2000}, {1, 1, 1}, false},              // past the far plane
        {{30, 0, 10}, {29.5f, 1, 1}, true},            // only its edge reaches in
        {{0, 0, 0.1f}, {0.05f, 0.05f, 0.05f}, false},  // before the near plane
    };
    for (const Case& c : cases) {
        engine::Bounds box;
        box.center = c.center;
        box.extents = c.extents;
        EXPECT_EQ(GameUtils::AreBoundsInsideCameraFrustum(box, *camera), c.inside)
            << c.center.x << ", " << c.center.y << ", " << c.center.z;
    }
}

TEST_F(GameUtilsWorldTest, ARandomZTurnTurnsOnlyAboutZ) {
    for (int i = 0; i < 20; ++i) {
        const engine::Quaternion q = GameUtils::RandomZRotation();
        // A turn about Z leaves the Z axis where it is, while a tilt about X or Y would shorten
        // its z part. The angle is random, hence the repeated draws.
        const engine::Vector3 axis = q * engine::Vector3(0, 0, 1);
        EXPECT_NEAR(axis.z, 1.0f, 1e-4f);
    }
}

}  // namespace
}  // namespace vexa::test
