// The level's load (player, base and earned raid scene, navigation, spawn, the ready event) and the raid swaps
// that claimed quests cause.
#include "game/flow/level/VexaLevel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/bt/GlobalVariables.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/content/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "framework/core/SceneLoader.h"
#include "game/actors/breakables/BreakableObject.h"
#include "game/actors/player/Player.h"
#include "game/actors/player/PlayerMovementController.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/level/QuestEvents.h"
#include "game/core/save/CurrenciesSave.h"
#include "game/core/save/PlayerSave.h"
#include "game/core/world/WorldObjectRegistry.h"
#include "game/progression/buildings/Building.h"
#include "game/progression/buildings/BuildingManager.h"
#include "game/progression/world/ObjectLocker.h"
#include "tests/game/flow/level/LevelFixture.h"
#include "tests/game/ui/CurrencyAnalyticsLog.h"
#include "tests/support/PollUntil.h"

namespace vexa::test {
namespace {

using engine::Vector3;

// Where the player turns to look: the visual turns toward it over the next frames, the body keeps its orientation.
Vector3 Facing(const vexa::Player& player) {
    // A player without a movement controller gives the zero vector, which cannot match the unit
    // directions the tests expect, so the check fails instead of crashing.
    const PlayerMovementController* movement = player.sceneObject().GetComponent<PlayerMovementController>();
    if (movement == nullptr) return Vector3(0.0f);
    const Vector3 d = movement->TargetDirection();
    // Height is dropped and the length set to 1, so only the heading is compared and not how far
    // away the target lies.
    return engine::math::Normalized(Vector3(d.x, 0.0f, d.z));
}

// Compares each axis on its own within 1e-4, since positions and normalised directions carry
// rounding. The checks are not fatal, so one failure still reports the other axes.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// The scene with the level exists after SetUp, but its load has not been started. Each test starts
// it, and can claim quests first to decide what the load finds.
class VexaLevelTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        LoadGameScene(kLevelFields);
    }
    // A claim made while the level runs. The quest is recorded first and the event raised after
    // it, so that a listener counting claimed quests already finds the new one. Claim alone is
    // used for quests that should be there before the load.
    void ClaimDuringPlay(const std::string& questId) {
        Claim(questId);
        QuestEvents::QuestClaimed.Raise(nullptr);
    }
    // Waits for IsLoading to turn false, at most maxFrames frames. It cannot tell a finished load
    // from one that never began, so a test that cares checks IsLoading right after the claim.
    void RunWhileLoading(int maxFrames = 60) {
        EXPECT_TRUE(PollUntil(
            "the level has loaded", [this] { return !level->IsLoading(); }, Poll::Frames(maxFrames)));
    }
};

TEST_F(VexaLevelTest, AFreshGameLoadsTheBaseAloneAndPutsThePlayerAtItsSpawnPoint) {
    bool loadingSeen = false;
    // The routine is started here by hand, because the test has to look at the level in each frame
    // of the load.
    const engine::RoutineHandle load = level->StartRoutine(level->Load(*progress));
    ASSERT_TRUE(load);
    // IsLoading is false again by the time the level is ready, so the step after each Tick samples
    // it and loadingSeen keeps whether it was ever true. The wait itself watches the ready event.
    ASSERT_TRUE(PollUntil(
        "the level is ready", [this] { return levelReady != 0; }, Poll::Frames(60, [&](int) {
            Tick();
            loadingSeen = loadingSeen || level->IsLoading();
        })));
    ASSERT_EQ(levelReady, 1);
    EXPECT_TRUE(loadingSeen);
    EXPECT_FALSE(level->IsLoading());
    // The index is the number of claimed raid quests less one, so -1 means that no raid has been
    // earned.
    EXPECT_EQ(progress->RaidIndex(), -1);
    ASSERT_NE(level->VexaBaseScene(), nullptr);
    EXPECT_EQ(level->RaidScene(), nullptr);
    EXPECT_EQ(ScenesNamed("__VexaBase"), 1);
    EXPECT_EQ(ScenesNamed("__Raid_01"), 0);

    ASSERT_NE(level->Player(), nullptr);
    // The player is made from a template and hangs under the level itself, not under the base
    // scene's root.
    EXPECT_EQ(level->Player()->transform().parent(), &level->transform());
    ExpectNear(level->Player()->transform().position(), Vector3(3, 0, -4));
    // Spawned facing the spawn point's forward (turned 90 degrees: along +x).
    ExpectNear(Facing(*level->Player()), Vector3(1, 0, 0));
    // Every tree finds the player through the global variable.
    ASSERT_NE(engine::bt::GlobalVariables::Find("g_Player"), nullptr);
    EXPECT_EQ(engine::bt::GlobalVariables::Find("g_Player")->object(), level->Player());

    // The full scan after the load read the base's colliders: its rock blocks, open ground does not.
    EXPECT_FALSE(Walkable(2, 2));
    EXPECT_TRUE(Walkable(-5, -5));

    // Half a second's worth of further frames would show a ready event that is raised a second
    // time.
    Frames(30);
    EXPECT_EQ(levelReady, 1);
}

// The raid index depends on how many quests of the raid list are claimed, not on which ones or in
// what order. With "raid-c" and "raid-a" claimed the count is 2, the index 1 and the scene
// "__Raid_02"; with "side" and "raid-b" only one counts, which gives index 0 and "__Raid_01".
TEST_F(VexaLevelTest, TheClaimedRaidQuestsChooseTheRaidSceneLoadedWithTheBase) {
    struct Case {
        const char* name;
        std::vector<std::string> claimed;
        int raidIndex;
        const char* raidScene;  // null: none
    } cases[] = {
        {"none claimed", {}, -1, nullptr},
        {"the first", {"raid-a"}, 0, "__Raid_01"},
        {"any one counts as the first", {"raid-c"}, 0, "__Raid_01"},
        {"two in any order", {"raid-c", "raid-a"}, 1, "__Raid_02"},
        {"other quests count for nothing", {"side", "raid-b"}, 0, "__Raid_01"},
        {"all three: a raid scene the build lacks", {"raid-a", "raid-b", "raid-c"}, 2, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new game. The framework has already called SetUp once and will call
        // TearDown once after the body, so tearing down first and setting up second keeps the
        // calls paired, the first case included.
        TearDown();
        SetUp();
        for (const std::string& id : c.claimed)
            Claim(id);
        // A fatal check ends the whole test, so the cases after a failed load do not run; the
        // trace above names the case that failed.
        ASSERT_TRUE(RunLoad());
        EXPECT_EQ(progress->RaidIndex(), c.raidIndex);
        EXPECT_NE(level->VexaBaseScene(), nullptr);
        // Index -1 and index 2 both end here: with no scene to load for the index, the level still
        // finishes with the base alone. The scene counts are checked too, so a raid scene loaded
        // without a registered root would show.
        if (c.raidScene == nullptr) {
            EXPECT_EQ(level->RaidScene(), nullptr);
            EXPECT_EQ(ScenesNamed("__Raid_01") + ScenesNamed("__Raid_02"), 0);
        } else {
            ASSERT_NE(level->RaidScene(), nullptr);
            EXPECT_EQ(level->RaidScene()->sceneObject().scene()->name(), c.raidScene);
        }
        EXPECT_FALSE(level->IsLoading());
        // The player starts at the base in every case.
        ExpectNear(level->Player()->transform().position(), Vector3(3, 0, -4));
    }
}

TEST_F(VexaLevelTest, TheFirstRaidClaimedDuringPlayLoadsItsSceneWithoutMovingThePlayer) {
    ASSERT_TRUE(RunLoad());
    // Moved off the spawn point, so that a raid load which sends the player anywhere becomes
    // visible in his position.
    level->Player()->transform().SetPosition(Vector3(-1, 0, 1));
    // The ground is open before the raid comes, which makes the opposite answer at the end the
    // work of the raid's rock.
    EXPECT_TRUE(Walkable(-3, -3));

    ClaimDuringPlay("raid-b");
    // No frame has run since the claim: the level starts loading inside the event itself.
    EXPECT_TRUE(level->IsLoading());
    RunWhileLoading();
    Frames(2);

    EXPECT_FALSE(level->IsLoading());
    ASSERT_NE(level->RaidScene(), nullptr);
    EXPECT_EQ(ScenesNamed("__Raid_01"), 1);
    ExpectNear(level->Player()->transform().position(), Vector3(-1, 0, 1));
    // The graphs were updated over the raid's ground: its rock now blocks.
    EXPECT_FALSE(Walkable(-3, -3));
}

// The second claim arrives while the raid scene is still on its way and RaidScene() has no root to
// return. The index is still 0, so a level that judged by the missing root alone would ask for the
// same scene again and end with two.
TEST_F(VexaLevelTest, TwoClaimsBeforeTheRaidRootRegistersLoadTheRaidSceneOnce) {
    ASSERT_TRUE(RunLoad());
    ClaimDuringPlay("raid-a");
    ClaimDuringPlay("side-quest");
    RunWhileLoading();
    Frames(3);
    EXPECT_EQ(ScenesNamed("__Raid_01"), 1);
    EXPECT_NE(level->RaidScene(), nullptr);
}

TEST_F(VexaLevelTest, AFurtherRaidClaimSwapsTheRaidSceneBehindTheOverlayAndSendsThePlayerThere) {
    // The loader keeps the count of overlay requests. It must exist before the swap, and the test
    // reads the count during and after it.
    auto* loader = engine::SceneObject::Create("SceneLoader")->AddComponent<SceneLoader>();
    Claim("raid-a");
    ASSERT_TRUE(RunLoad());
    // Kept to tell the old root from the new one. Its object goes with the old scene, so after the
    // swap only the address may be compared.
    RaidScene* first = level->RaidScene();
    ASSERT_NE(first, nullptr);

    // A claim outside the raid list leaves the loaded raid alone.
    ClaimDuringPlay("side-quest");
    // The event was raised, but the number of claimed raid quests is still 1, so the index stays 0
    // and nothing is swapped.
    EXPECT_FALSE(level->IsLoading());
    EXPECT_EQ(level->RaidScene(), first);

    // Two raid quests are claimed now, which moves the index from 0 to 1 and asks for "__Raid_02"
    // in place of the loaded "__Raid_01".
    ClaimDuringPlay("raid-b");
    EXPECT_TRUE(level->IsLoading());
    EXPECT_EQ(loader->showLoadingOverlayRequests(), 1);
    // Sent home first, while the old raid goes.
    ExpectNear(level->Player()->transform().position(), Vector3(3, 0, -4));
    // All three conditions are needed: the old root may still be registered at first, there is
    // none between the two scenes, and the new root can register before the load has ended.
    EXPECT_TRUE(PollUntil(
        "the second raid has loaded",
        [&] { return level->RaidScene() != nullptr && level->RaidScene() != first && !level->IsLoading(); },
        Poll::Frames(60)));
    Frames(2);

    // The old scene must be gone and not merely replaced as the level's current raid.
    EXPECT_EQ(ScenesNamed("__Raid_01"), 0);
    EXPECT_EQ(ScenesNamed("__Raid_02"), 1);
    ASSERT_NE(level->RaidScene(), nullptr);
    EXPECT_EQ(level->RaidScene()->sceneObject().scene()->name(), "__Raid_02");
    // The second raid's own spawn point: unlike the first raid claimed during play, a swap ends
    // with the player in the new raid.
    ExpectNear(level->Player()->transform().position(), Vector3(-6, 0, 6));
    // The request made for the swap has been given back, so the overlay is not held open.
    EXPECT_EQ(loader->showLoadingOverlayRequests(), 0);
    // The second raid has no ground collider: the whole graph was read again, its rock included.
    EXPECT_FALSE(Walkable(-4, 4));
    // A swap is not a new start of the level: the ready event keeps its count of 1 from the first
    // load.
    EXPECT_EQ(levelReady, 1);
}

TEST_F(VexaLevelTest, StartingTheGameSetsUpTheQuestChain) {
    const engine::RoutineHandle load = level->StartRoutine(level->Load(*progress));
    ASSERT_TRUE(load);
    ASSERT_TRUE(PollUntil(
        "the level is ready", [this] { return levelReady != 0; }, Poll::Frames(60)));
    ASSERT_EQ(levelReady, 1);
    ASSERT_NE(level->QuestManager(), nullptr);
    // Loading leaves the quest chain alone. StartGame begins it within the call, as the check
    // after it runs with no frame between.
    EXPECT_FALSE(level->QuestManager()->IsSettingUpQuest());
    level->StartGame();
    EXPECT_TRUE(level->QuestManager()->IsSettingUpQuest());
}

// The scene is unloaded through the scene manager and not through the level, so the level has to
// notice by itself that its root is gone. It must then report no raid, while the base stays
// loaded.
TEST_F(VexaLevelTest, ARootWhoseSceneIsUnloadedCountsAsAbsent) {
    Claim("raid-a");
    ASSERT_TRUE(RunLoad());
    ASSERT_TRUE(level->IsRaidLoaded());
    auto unload = engine::SceneManager::UnloadSceneAsync("__Raid_01");
    EXPECT_TRUE(PollUntil(
        "the raid scene is unloaded", [&] { return unload->isDone(); }, Poll::Frames(10)));
    EXPECT_FALSE(level->IsRaidLoaded());
    EXPECT_EQ(level->RaidScene(), nullptr);
    EXPECT_TRUE(level->IsBaseLoaded());
}

TEST_F(VexaLevelTest, MovingThePlayerFacesTheSpawnPointsForwardOrTheWayHeCameFrom) {
    ASSERT_TRUE(RunLoad());
    engine::Transform& body = level->Player()->transform();

    // Four units behind the spawn point along z. The move to (3, 0, -4) goes by (0, 0, 4), which
    // normalised is the (0, 0, 1) expected below; the spawn point's own forward would be (1, 0,
    // 0).
    body.SetPosition(Vector3(3, 0, -8));
    level->MovePlayerToSpawnPoint(LocationType::Base, false, false);
    ExpectNear(body.position(), Vector3(3, 0, -4));
    ExpectNear(Facing(*level->Player()), Vector3(0, 0, 1));

    // The player already stands at the spawn point, so this shows that the call does not take him
    // away from it.
    level->RestorePlayerToBase(false);
    ExpectNear(body.position(), Vector3(3, 0, -4));

    // From the origin the way to the spawn point would be (3, 0, -4) / 5 = (0.6, 0, -0.8). Facing
    // (1, 0, 0) afterwards can therefore only come from the spawn point's forward.
    body.SetPosition(Vector3(0, 0, 0));
    level->RestorePlayerToBase(true);
    ExpectNear(body.position(), Vector3(3, 0, -4));
    ExpectNear(Facing(*level->Player()), Vector3(1, 0, 0));

    // No raid is loaded and no hunt runs: the player stays.
    level->MovePlayerToSpawnPoint(LocationType::Raid, false, true);
    level->MovePlayerToSpawnPoint(LocationType::Hunt, false, true);
    ExpectNear(body.position(), Vector3(3, 0, -4));
}

TEST_F(VexaLevelTest, TheCameraManagerStartsOnThePlayerOnceHeStandsAtTheSpawn) {
    TearDown();
    // The base class's SetUp is called by name, because this class's own would also load the
    // default game scene, and this test needs one with cameras.
    LevelFixture::SetUp();
    // The level's fields and the added objects refer to each other by object id: the level names
    // the manager 6, which names the camera 4 and the entity 5, which holds the virtual camera to
    // be checked.
    LoadGameScene(R"({"_playerTemplate": {"template": "templates/player/Player.json"},
                      "_questManager": {"object": 2, "component": "QuestManager"},
                      "_cameraManager": {"object": 6, "component": "CameraManager"}})",
                  R"(,
        {"id": 4, "name": "Brain", "components": [{"type": "Camera"}, {"type": "CameraBrain"}]},
        {"id": 5, "name": "PlayerCamera", "components": [
            {"type": "VirtualCamera", "fields": {"priority": 10}},
            {"type": "VirtualCameraEntity", "fields": {"_brain": {"object": 4, "component": "CameraBrain"},
                                                       "_cam": {"object": 5, "component": "VirtualCamera"}}}]},
        {"id": 6, "name": "Cameras", "components": [{"type": "CameraManager", "fields": {
            "_mainCam": {"object": 4, "component": "Camera"},
            "_playerCameraEntity": {"object": 5, "component": "VirtualCameraEntity"}}}]})");
    ASSERT_NE(level->CameraManager(), nullptr);
    engine::VirtualCamera* playerCamera = nullptr;
    for (engine::SceneObject* root : level->sceneObject().scene()->GetRootObjects()) {
        if (root->name() == "PlayerCamera") playerCamera = root->GetComponent<engine::VirtualCamera>();
    }
    ASSERT_NE(playerCamera, nullptr);
    // The camera follows nothing before the load, so the target found after it was set by the
    // load.
    EXPECT_EQ(playerCamera->follow.Get(), nullptr);
    ASSERT_TRUE(RunLoad());
    EXPECT_EQ(playerCamera->follow.Get(), &level->Player()->transform());
}

TEST_F(VexaLevelTest, OnlyTheRootsOfTheTwoKindsRegister) {
    ASSERT_TRUE(RunLoad());
    VexaBaseScene* base = level->VexaBaseScene();
    // An event without a scene must be passed over: the base registered by the load stays, as
    // checked below.
    VexaScene::SceneLoaded.Raise(nullptr);
    // A scene root of the common type is neither a base nor a raid, so both of the level's slots
    // keep what they had.
    auto* plain = engine::SceneObject::Create("Plain")->AddComponent<VexaScene>();
    EXPECT_EQ(level->VexaBaseScene(), base);
    EXPECT_EQ(level->RaidScene(), nullptr);
    // A second base root takes the place of the first: the one registered last is the one the
    // level returns, with no frame needed in between.
    auto* later = engine::SceneObject::Create("LaterBase")->AddComponent<VexaBaseScene>();
    EXPECT_EQ(level->VexaBaseScene(), later);
    EXPECT_NE(plain, nullptr);
}

TEST_F(VexaLevelTest, TheLockersOfTheLoadedScenesAreSetUpOnceTheyHaveLoadedAndALaterOneAtOnce) {
    engine::SceneObject::Create("Registry")->AddComponent<WorldObjectRegistry>();
    // Claimed before the load, so that the locker finds its quest done when it is set up.
    Claim("bridge");
    std::string base = WorldScene("VexaBaseScene", "[3, 0, -4]", "[2, 0, 2]", true);
    // The last closing bracket ends the scene's object list, so inserting before it appends an
    // object. The inserted text starts with a comma for that reason.
    base.insert(base.rfind(']'), R"(, {"id": 9, "name": "Bridge", "components": [
        {"type": "ObjectLockerByQuest", "fields": {"_quest": {"_id": "bridge"}}}]})");
    // Replaces the base scene that the fixture wrote, and has to come before RunLoad, which reads
    // it.
    Write("scenes/__VexaBase.json", base);
    ASSERT_TRUE(RunLoad());
    std::vector<ObjectLocker*> lockers = WorldObjectRegistry::Instance()->GetObjectLockers();
    ASSERT_EQ(lockers.size(), 1u);
    EXPECT_TRUE(lockers[0]->Completed());

    // This locker appears after the load's set-up of lockers has passed. It is checked without
    // running a frame, so it has to be set up as it is created.
    engine::SceneObject* later = engine::Instantiate(lockers[0]->sceneObject());
    ASSERT_NE(later, nullptr);
    EXPECT_TRUE(later->GetComponent<ObjectLocker>()->Completed());
}

// The level's start over a game scene whose level names a breakable to clear; the base holds two quest buildings.
class VexaLevelStartTest : public LevelFixture {
protected:
    // Writes the base with the two buildings, then loads the game scene; RunLoad is left to the
    // test. The requirements text is pasted between the braces of the breakable's fields, so it
    // must be empty or whole JSON members: "" gives "fields": {}.
    void LoadWithBreakable(const std::string& requirements) {
        std::string base = WorldScene("VexaBaseScene", "[3, 0, -4]", "[2, 0, 2]", true);
        base.insert(base.rfind(']'), R"(,
            {"id": 20, "name": "PteroNest", "components": [{"type": "Building", "fields": {"_type": "Ptero"}}]},
            {"id": 21, "name": "SnakePit", "components": [{"type": "Building", "fields": {"_type": "Snake"}}]})");
        Write("scenes/__VexaBase.json", base);
        LoadGameScene(
            R"({"_playerTemplate": {"template": "templates/player/Player.json"},
                "_questManager": {"object": 2, "component": "QuestManager"},
                "_simpleBreakableOnLoad": {"object": 12, "component": "BreakableObject"}})",
            R"(,
            {"id": 10, "name": "Registry", "components": [{"type": "WorldObjectRegistry"}]},
            {"id": 11, "name": "Open", "components": [{"type": "Area", "fields": {"Locked": false}}]},
            {"id": 12, "name": "Rubble", "parent": 11, "components": [{"type": "BreakableObject", "fields": {)" +
                requirements + "}}]}");
    }
    // The breakable is the first child of the unlocked area "Open" in the game scene. Without such
    // a root the result is null, which the test checks before use.
    BreakableObject* Rubble() const {
        for (engine::SceneObject* root : engine::SceneManager::GetSceneByName("Game")->GetRootObjects())
            if (root->name() == "Open")
                return root->transform().GetChild(0)->sceneObject().GetComponent<BreakableObject>();
        return nullptr;
    }
};

// One breakable and its expected fate: the name becomes part of the test's name, the requirements
// go to LoadWithBreakable, and cleared says whether StartGame breaks it.
struct BreakableCase {
    const char* name;
    const char* requirements;
    bool cleared;
};

class VexaLevelStartBreakableTest : public VexaLevelStartTest, public ::testing::WithParamInterface<BreakableCase> {};

TEST_P(VexaLevelStartBreakableTest, TheBreakableIsClearedAtStartOnlyWhenThePlayerCouldAlreadyBreakIt) {
    LoadWithBreakable(GetParam().requirements);
    ASSERT_TRUE(RunLoad());
    BreakableObject* rubble = Rubble();
    ASSERT_NE(rubble, nullptr);
    // Still whole after the load, so whatever breaks it below is StartGame.
    ASSERT_TRUE(rubble->IsAlive());
    level->StartGame();
    EXPECT_EQ(rubble->IsAlive(), !GetParam().cleared);
    // The quest chain starts in both cases, whether or not the breakable was cleared.
    EXPECT_TRUE(level->QuestManager()->IsSettingUpQuest());
}

INSTANTIATE_TEST_SUITE_P(
    Requirements, VexaLevelStartBreakableTest,
    ::testing::Values(BreakableCase{"NoRequirement", "", true},
                      BreakableCase{
                          "MoreBreakPowerThanThePlayers",
                          R"("_attackRequirements": [{"$type": "BreakPowerRequirement", "requiredBreakPower": 3}])",
                          false}),
    [](const ::testing::TestParamInfo<BreakableCase>& info) { return std::string(info.param.name); });

// The break power the player starts with, the analytics entries expected in order, and how much
// tape remains of the 4 he is given.
struct QuestItemCase {
    int breakPower;
    std::vector<std::string> reported;
    int tapeLeft;
};

class VexaLevelStartQuestItemsTest : public VexaLevelStartTest, public ::testing::WithParamInterface<QuestItemCase> {};

TEST_P(VexaLevelStartQuestItemsTest, QuestItemsWhoseBuildingIsUpAreTakenBackAndReported) {
    // Raised from 0 to 1 in the save before the base is loaded, so that the building comes up
    // already built; the level is checked after the load.
    progress->GetBaseSave().GetBuildingSave(BuildingType::Ptero).IncrementLevel();
    Save::Instance().GetData<PlayerSave>()->SetBreakPower(GetParam().breakPower);
    LoadWithBreakable("");
    Currencies::Init(Save::Instance().GetData<CurrenciesSave>());
    // The crank's bridge is not in the base and the snake pit is not built: theirs stay.
    Currencies::SetCurrency(CurrencyType::PteroKey, 1);
    Currencies::SetCurrency(CurrencyType::Crank, 2);
    Currencies::SetCurrency(CurrencyType::Fruit, 3);
    Currencies::SetCurrency(CurrencyType::Tape, 4);
    ASSERT_TRUE(RunLoad());
    ASSERT_NE(BuildingManager::GetBuilding(BuildingType::Ptero), nullptr);
    ASSERT_EQ(BuildingManager::GetBuilding(BuildingType::Ptero)->Level(), 1);
    std::vector<std::string> reported;
    std::vector<CurrencyType> notified;
    // Subscribed only after the amounts were set and the level was loaded, so the list holds just
    // the changes StartGame makes. The analytics log starts here for the same reason.
    auto modified =
        Currencies::CurrencyModified.Subscribe([&notified](CurrencyType type, int) { notified.push_back(type); });
    CurrencyAnalyticsLog log;
    log.Start(reported);
    level->StartGame();
    log.Stop();
    EXPECT_EQ(reported, GetParam().reported);
    // Each item taken back sends one change notice along with its report, and the items left alone
    // send none.
    EXPECT_EQ(notified.size(), GetParam().reported.size());
    // With the building up its key is taken, 1 to 0, whatever the break power; the crank and the
    // fruit keep their 2 and 3.
    EXPECT_EQ(Currencies::Get(CurrencyType::PteroKey), 0);
    EXPECT_EQ(Currencies::Get(CurrencyType::Crank), 2);
    EXPECT_EQ(Currencies::Get(CurrencyType::Fruit), 3);
    EXPECT_EQ(Currencies::Get(CurrencyType::Tape), GetParam().tapeLeft);
}

// The two cases lie on either side of a limit: at break power 6 the 4 tape stay and only the key
// is reported, at 7 all 4 are taken and a second entry with -4 follows.
INSTANTIATE_TEST_SUITE_P(
    BreakPower, VexaLevelStartQuestItemsTest,
    ::testing::Values(QuestItemCase{6, {"100 -1 removed_unique_duplicates"}, 4},
                      QuestItemCase{7, {"100 -1 removed_unique_duplicates", "104 -4 removed_unique_duplicates"}, 0}),
    [](const ::testing::TestParamInfo<QuestItemCase>& info) {
        return "BreakPower" + std::to_string(info.param.breakPower);
    });

}  // namespace
}  // namespace vexa::test
