// The game's four minion templates as the nest hatches them: each fights the nearest enemy with its own attack,
// comes back to where the squad sends it, dies and comes back after the respawn time with the health of its level,
// shows the look and attachments of its level (its interface model too), and catches up with the following player.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/Pathfinder.h"
#include "engine/physics/Physics.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/PoolSystem.h"
#include "framework/save/Save.h"
#include "game/actors/agents/AgentPathFollower.h"
#include "game/actors/agents/Minion.h"
#include "game/actors/camera/CameraManager.h"
#include "game/actors/minions/MinionLocationFinderModule.h"
#include "game/actors/minions/MinionReviverComponent.h"
#include "game/actors/player/Player.h"
#include "game/actors/projectiles/Projectile.h"
#include "game/actors/targets/AttackInfo.h"
#include "game/core/config/GameResources.h"
#include "game/core/level/HuntState.h"
#include "game/core/level/MinionEvents.h"
#include "game/core/remote/Remote.h"
#include "game/core/save/GameProgressSave.h"
#include "tests/engine/nav/FakeNavWorld.h"
#include "tests/engine/nav/GridText.h"
#include "tests/game/actors/agents/AgentFixture.h"
#include "tests/game/actors/minions/MinionCameraRig.h"
#include "tests/support/PollUntil.h"

namespace vexa::test {
namespace {

using engine::Vector3;

// Copies the game's own templates, trees and assets into the test content and makes minions from
// them by type, through a units database written for the test. Kinds holds the expected numbers of
// each template, and the parameterized suite runs the same fight, respawn and looks tests on every
// entry, while the plain tests pick a single one. The catch-up suite adds a corridor, a camera and
// a followed player on top of the same setup. Level, follow requests, hunt state and respawn time
// are shared static state: the level must be saved before a minion or interface model is made, and
// TearDown resets the rest as well.
void SetMinionLevel(AgentType type, int level) {
    Save::Instance().GetData<GameProgressSave>()->GetBaseSave().GetMinionSave(type).SetLevel(level);
}

// The values expected of one template. Entry i of scales and shown belongs to level i + 1, and the
// looks test reads levels 1 to 5 without checking sizes, so both lists need five entries.
struct MinionKind {
    const char* name;
    AgentType type;
    // What one of its strikes takes from an enemy at level 1.
    int damageAtLevel1;
    // Its full health at level 1 and at level 3.
    int healthAtLevel1;
    int healthAtLevel3;
    // Its authored attachment pieces.
    std::vector<std::string> pieces;
    // Per level from 1 to 5: its body's scale and the pieces it shows, as the pieces' initials.
    std::vector<float> scales;
    std::vector<std::string> shown;
};

// Built on the first call, so it is ready whether the suite's registration or a test asks first.
// The order counts: the plain tests take the front entry as the melee minion and entry 1 as the
// ranged one.
const std::vector<MinionKind>& Kinds() {
    static const std::vector<MinionKind> kinds = {
        {"VexaMelee",
         AgentType::VexaMelee,
         6,
         30,
         50,
         {"Collar", "BackPlates", "Crest"},
         {1.0f, 1.1f, 1.2f, 1.3f, 1.3f},
         {"", "C", "CB", "CBC", "CBC"}},
        {"VexaRanged",
         AgentType::VexaRanged,
         5,
         25,
         41,
         {"Frill", "Spines"},
         {1.0f, 1.15f, 1.3f, 1.3f, 1.3f},
         {"", "F", "FS", "FS", "FS"}},
        // Its smash hits for one and a half times its damage.
        {"Heavy",
         AgentType::Heavy,
         15,
         80,
         120,
         {"ShoulderArmour", "TailClub"},
         {1.0f, 1.15f, 1.15f, 1.15f, 1.15f},
         {"", "S", "ST", "ST", "ST"}},
        {"VexaTricer",
         AgentType::VexaTricer,
         8,
         60,
         90,
         {"HornCaps", "FrillArmour"},
         {1.0f, 1.15f, 1.15f, 1.15f, 1.15f},
         {"", "H", "HF", "HF", "HF"}},
    };
    return kinds;
}

class MinionTemplatesTest : public AgentFixture {
protected:
    void SetUp() override {
        AgentFixture::SetUp();
        Save::ResetSave();
        Remote::Config().minionRespawnTime = 10.0f;
        // Gravity belongs to the whole physics world, so it is set here instead of relying on what
        // an earlier test left.
        engine::Physics::SetGravity(Vector3(0, -9.81f, 0));
        for (const char* path :
             {"trees/minions/Minion.json", "trees/minions/RangedMinion.json", "assets/minions/MinionMovement.json",
              "assets/minions/MinionDeath.json", "assets/minions/death.json", "assets/minions/BiteAnimation.json",
              "assets/minions/bite.json", "assets/minions/SpitAnimation.json", "assets/minions/spit.json",
              "templates/projectiles/Spit.json", "templates/projectiles/SpitModel.json"})
            CopyGameContent(path);
        for (const char* attack : {"VexaMeleeBite", "VexaRangedSpit", "HeavySmash", "VexaTricerGore"})
            CopyGameContent(std::string("assets/minions/") + attack + ".json");
        // Left open after the grunt's entry, with three braces still to close. As that entry comes
        // first, each minion kind can be added with a leading comma, and the closing braces follow
        // after the loop.
        std::string units = R"({"type": "UnitsDatabase", "fields": {"_agents": {
            "HumanAxe": {"template": "templates/agents/Grunt.json"})";
        for (const MinionKind& kind : Kinds()) {
            const std::string name = kind.name;
            CopyGameContent("templates/agents/" + name + ".json");
            CopyGameContent("templates/minions/" + name + "Visual.json");
            CopyGameContent("assets/minions/" + name + "Stats.json");
            units += R"(, ")" + name + R"(": {"template": "templates/agents/)" + name + R"(.json"})";
        }
        Write("assets/MinionUnits.json", units + "}}}");
        Write("assets/MinionTemplates.json", R"({"type": "TemplatesDatabase", "fields": {
            "_projectiles": {"Spit": {"template": "templates/projectiles/Spit.json"}}}})");
        Write("assets/MinionResources.json", R"({"type": "GameResources", "fields": {
            "_unitsDatabase": {"asset": "assets/MinionUnits.json"},
            "_templatesDatabase": {"asset": "assets/MinionTemplates.json"}}})");
        // The resources name both databases by path, so all three files are written before this
        // load.
        auto resources = engine::Assets::Load<GameResources>("assets/MinionResources.json");
        ASSERT_TRUE(resources) << resources.error().message;
        services->resources = *resources;
        services->pools = engine::SceneObject::Create("Pools")->AddComponent<PoolSystem>();
        // MinionDied is static and outlives the fixture. The handler writes to this test's list,
        // so TearDown removes it under the same key before the fixture goes.
        Minion::MinionDied.Add(this, [this](Minion& minion) { died.push_back(&minion); });
    }

    void TearDown() override {
        Minion::MinionDied.Remove(this);
        MinionLocationFinderModule::SetMoveLocationSource(nullptr);
        MinionEvents::ResetForTests();
        HuntState::ResetForTests();
        Remote::Config().minionRespawnTime = 10.0f;
        Save::ResetSave();
        AgentFixture::TearDown();
    }

    // Saves the level first, because the minion takes its health and look from the save when it is
    // made. The level is kept per type, so a second call with another level changes it for the
    // minions of that type already standing too. A template that does not give a Minion is
    // reported here and returned as null, which the tests check before going on.
    Minion* MakeMinion(const MinionKind& kind, int level, Vector3 at) {
        SetMinionLevel(kind.type, level);
        auto* minion =
            dynamic_cast<Minion*>(AIAgent::Create(kind.type, at, engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f)));
        EXPECT_NE(minion, nullptr) << kind.name;
        return minion;
    }

    // The pieces shown below the model, as their initials in authored order.
    static std::string Shown(engine::SceneObject& root, const MinionKind& kind) {
        std::string shown;
        for (const std::string& piece : kind.pieces) {
            engine::Transform* found = root.transform().Find("Body")->Find(piece);
            EXPECT_NE(found, nullptr) << kind.name << " has no " << piece;
            // A melee minion with its collar and back plates on gives "CB". A piece that is not in
            // the template fails the test by name, and the loop goes on to the next one.
            if (found != nullptr && found->sceneObject().activeSelf()) shown += piece.front();
        }
        return shown;
    }
    static float Scale(engine::SceneObject& root) { return root.transform().Find("Body")->localScale().x; }

    // The interface model is a template of its own, made directly and not through AIAgent::Create.
    // It gets no level from the caller and reads the saved one, so that has to be set beforehand.
    engine::SceneObject* MakePreview(const MinionKind& kind) {
        auto loaded = engine::Assets::LoadTemplate(std::string("templates/minions/") + kind.name + "Visual.json");
        EXPECT_TRUE(loaded) << loaded.error().message;
        return loaded ? engine::Instantiate(**loaded) : nullptr;
    }

    std::vector<Minion*> died;
};

// Kept apart from the plain fixture so that its tests run once for each kind, while those on
// MinionTemplatesTest run once in all.
class MinionTemplateTest : public MinionTemplatesTest, public ::testing::WithParamInterface<MinionKind> {};

TEST_P(MinionTemplateTest, ItFightsTheNearestEnemyThenGoesBackToItsSpot) {
    const MinionKind& kind = GetParam();
    ScanWalledGround();
    const Vector3 spot(1, 0, 6);
    // The same spot for whoever asks, 5 units from where the minion starts, so being there at the
    // end takes a real walk.
    MinionLocationFinderModule::SetMoveLocationSource([spot](AgentType, Vector3) { return spot; });
    Minion* minion = MakeMinion(kind, 1, {1, 0, 1});
    ASSERT_NE(minion, nullptr);
    AIAgent* near = MakeGrunt({4, 0, 2});
    // From (1, 0, 1) the near grunt is about 3.2 units away and this one about 7.8, so there is no
    // doubt which is nearest.
    AIAgent* far = MakeGrunt({6.5f, 0, 6.5f});
    ASSERT_NE(near, nullptr);
    ASSERT_NE(far, nullptr);
    // Looks after every hundredth of a second, for up to 9 seconds, and stops at the first loss of
    // health, so that the next check measures one strike and not the sum of several. A Heavy, for
    // example, takes the grunt from 40 to 25.
    ASSERT_TRUE(PollUntil(
        "the nearer grunt is hurt", [&] { return near->CurrentHealth() < 40; },
        Poll::Frames(900, [&](int) { Tick(0.01); })))
        << kind.name;
    EXPECT_EQ(40 - near->CurrentHealth(), kind.damageAtLevel1) << kind.name << ": one strike of its own damage";
    EXPECT_EQ(far->CurrentHealth(), 40) << kind.name << ": the farther enemy waits its turn";
    EXPECT_EQ(minion->CurrentTarget(), near) << kind.name;
    // With the fight over it goes back to where the squad sends it.
    engine::Object::Destroy(&near->sceneObject());
    // The far grunt has to go too, or the minion would have another enemy to fight instead of
    // walking back.
    engine::Object::Destroy(&far->sceneObject());
    EXPECT_TRUE(PollUntil(
        "it is back at its spot",
        [&] {
            const Vector3 at = minion->transform().position();
            // Distance over the ground, with height left out; within 0.6 units counts as arrived,
            // and it has 12 seconds to get there.
            return std::hypot(at.x - spot.x, at.z - spot.z) <= 0.6f;
        },
        Poll::Frames(600, [&](int) { Tick(0.02); })))
        << kind.name;
    EXPECT_TRUE(Errors().empty()) << kind.name << ::testing::PrintToString(Errors());
}

TEST_P(MinionTemplateTest, ItDiesAndComesBackAfterTheRespawnTimeWithTheHealthOfItsLevel) {
    const MinionKind& kind = GetParam();
    Minion* minion = MakeMinion(kind, 1, {1, 0, 1});
    ASSERT_NE(minion, nullptr);
    EXPECT_EQ(minion->CurrentHealth(), kind.healthAtLevel1) << kind.name;
    auto* reviver = minion->sceneObject().GetComponent<MinionReviverComponent>();
    ASSERT_NE(reviver, nullptr) << kind.name;
    engine::SceneObject& loop = minion->transform().Find("ReviveLoop")->sceneObject();
    engine::SceneObject& burst = minion->transform().Find("ReviveBurst")->sceneObject();
    EXPECT_FALSE(loop.activeSelf()) << kind.name;
    Kill(*minion);
    EXPECT_FALSE(minion->IsAlive()) << kind.name;
    EXPECT_FALSE(minion->IsViableTarget()) << kind.name;
    EXPECT_TRUE(loop.activeSelf()) << kind.name;
    // Its death clip of one second plays out once.
    Frames(30, 0.02);
    // At 0.6 seconds the clip is still playing. The minion stopped being alive at the kill, but
    // MinionDied waits for the end of the clip, which has passed at 1.2 seconds.
    EXPECT_TRUE(died.empty()) << kind.name;
    Frames(30, 0.02);
    EXPECT_EQ(died, std::vector<Minion*>{minion}) << kind.name;
    // Its bar above it has come in, a little filled, with the seconds left.
    engine::Transform& bar = *minion->transform().Find("ReviveBar");
    EXPECT_FLOAT_EQ(bar.sceneObject().GetComponent<engine::CanvasGroup>()->alpha(), 1.0f) << kind.name;
    // 60 frames of 0.02 are 1.2 of the 10 seconds, so the fill is 0.12, and the 8.8 seconds left
    // round up to the 9 on the timer.
    EXPECT_NEAR(bar.Find("Fill")->sceneObject().GetComponent<engine::Image>()->fillAmount(), 0.12f, 0.01f) << kind.name;
    EXPECT_EQ(bar.Find("Timer")->sceneObject().GetComponent<engine::Text>()->text(), "9s") << kind.name;
    // Upgraded while dead: it comes back with the new level's health.
    SetMinionLevel(kind.type, 3);
    // Raised after the new level is saved, since the event names the type but not the level.
    MinionEvents::MinionLevelledUp.Raise(kind.type);
    // 435 more frames bring the total to 495, or 9.9 seconds.
    Frames(435, 0.02);
    EXPECT_FALSE(minion->IsAlive()) << kind.name << ": 0.1 s before its time";
    // The 0.1 seconds left round up to 1; a countdown started again by the upgrade would show far
    // more.
    EXPECT_EQ(static_cast<int>(std::ceil(reviver->TimeLeft())), 1) << kind.name;
    Frames(10, 0.02);
    EXPECT_TRUE(minion->IsAlive()) << kind.name;
    // A melee minion that died with a full health of 30 comes back with 50, the level having gone
    // from 1 to 3 in between.
    EXPECT_EQ(minion->CurrentHealth(), kind.healthAtLevel3) << kind.name;
    EXPECT_FALSE(loop.activeSelf()) << kind.name;
    EXPECT_TRUE(burst.activeSelf()) << kind.name;
    // Neither the upgrade nor the revival reports the death a second time.
    EXPECT_EQ(died.size(), 1u) << kind.name;
    Frames(10, 0.02);
    // The bar needs a moment to fade out, so it is looked at about 0.3 seconds after the revival
    // and not at once.
    EXPECT_FLOAT_EQ(bar.sceneObject().GetComponent<engine::CanvasGroup>()->alpha(), 0.0f) << kind.name;
    EXPECT_TRUE(Errors().empty()) << kind.name << ::testing::PrintToString(Errors());
}

TEST_P(MinionTemplateTest, ItAndItsInterfaceModelShowTheLookAndAttachmentsOfTheLevel) {
    const MinionKind& kind = GetParam();
    for (int level = 1; level <= 5; ++level) {
        const std::size_t i = static_cast<std::size_t>(level - 1);
        Minion* minion = MakeMinion(kind, level, {1, 0, 1});
        ASSERT_NE(minion, nullptr);
        EXPECT_FLOAT_EQ(Scale(minion->sceneObject()), kind.scales[i]) << kind.name << " level " << level;
        // The minion is made anew for each level, so this checks what it wears from the start;
        // following a level-up is checked after the loop.
        EXPECT_EQ(Shown(minion->sceneObject(), kind), kind.shown[i]) << kind.name << " level " << level;
        // The interface model of the same saved level shows the same, never the level below.
        engine::SceneObject* preview = MakePreview(kind);
        ASSERT_NE(preview, nullptr);
        EXPECT_FLOAT_EQ(Scale(*preview), kind.scales[i]) << kind.name << " preview, level " << level;
        EXPECT_EQ(Shown(*preview, kind), kind.shown[i]) << kind.name << " preview, level " << level;
        engine::Object::Destroy(&minion->sceneObject());
        engine::Object::Destroy(preview);
        Tick();
    }
    // A living minion follows its upgrades, with its evolve burst.
    Minion* minion = MakeMinion(kind, 1, {1, 0, 1});
    ASSERT_NE(minion, nullptr);
    engine::SceneObject& evolve = minion->transform().Find("EvolveBurst")->sceneObject();
    // Off on a new minion, so finding it on further down can be put down to the level-up.
    EXPECT_FALSE(evolve.activeSelf());
    SetMinionLevel(kind.type, 3);
    MinionEvents::MinionLevelledUp.Raise(kind.type);
    // From level 1 straight to 3, so the look must come from the saved level and not from counting
    // events: a melee minion has scale 1.2 and "CB" here, where one step up would give 1.1 and
    // "C".
    EXPECT_FLOAT_EQ(Scale(minion->sceneObject()), kind.scales[2]) << kind.name;
    EXPECT_EQ(Shown(minion->sceneObject(), kind), kind.shown[2]) << kind.name;
    EXPECT_TRUE(evolve.activeSelf()) << kind.name;
    // A locked type's interface model: the first look, bare.
    SetMinionLevel(kind.type, 0);
    engine::SceneObject* locked = MakePreview(kind);
    ASSERT_NE(locked, nullptr);
    // Level 0 has no entry of its own in the lists; what is expected is the scale of level 1 with
    // no pieces.
    EXPECT_FLOAT_EQ(Scale(*locked), kind.scales[0]) << kind.name;
    EXPECT_EQ(Shown(*locked, kind), "") << kind.name;
    EXPECT_TRUE(Errors().empty()) << kind.name << ::testing::PrintToString(Errors());
}

// The kind's name ends each test's name in place of a plain index, so a failure says which
// template broke. GoogleTest needs these names to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, MinionTemplateTest, ::testing::ValuesIn(Kinds()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MinionTemplatesTest, KilledInAFightItIsLeftAloneWhileDeadAndFoughtAgainOnceBack) {
    ScanWalledGround();
    // The ranged minion, with 25 health at level 1.
    Minion* minion = MakeMinion(Kinds()[1], 1, {1, 0, 1});
    ASSERT_NE(minion, nullptr);
    AIAgent* first = MakeGrunt({3, 0, 1});
    // Both grunts stand 2 units from the minion, on different sides, so both are close enough to
    // take it as a target.
    AIAgent* second = MakeGrunt({1, 0, 3});
    ASSERT_TRUE(PollUntil(
        "the grunts kill the spitter", [&] { return !minion->IsAlive(); },
        Poll::Frames(1500, [&](int) { Tick(0.02); })));
    const Vector3 fell = minion->transform().position();
    Frames(50, 0.02);
    // Its health of 0 keeps it out of their searches: they let it go.
    EXPECT_EQ(first->CurrentTarget(), nullptr);
    // One second after the death neither grunt may still hold it as a target, though its object is
    // still in the scene.
    EXPECT_EQ(second->CurrentTarget(), nullptr);
    // With the 50 frames before, 470 frames or 9.4 seconds have passed since the death was seen.
    // The 40 frames allowed further down reach 10.2 seconds and so span the moment of the revival.
    Frames(420, 0.02);
    EXPECT_FALSE(minion->IsAlive()) << "0.6 s before its respawn time";
    // Nothing may have moved the body while it lay dead, neither the fight nor its own way back.
    EXPECT_EQ(minion->transform().position(), fell);
    ASSERT_TRUE(PollUntil(
        "it is back", [&] { return minion->IsAlive(); }, Poll::Frames(40, [&](int) { Tick(0.02); })));
    EXPECT_EQ(minion->CurrentHealth(), 25);
    // The grunts had dropped it, so new damage within 6 seconds shows that they found it again by
    // themselves.
    EXPECT_TRUE(PollUntil(
        "a grunt takes it up again", [&] { return minion->CurrentHealth() < 25; },
        Poll::Frames(300, [&](int) { Tick(0.02); })));
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

TEST_F(MinionTemplatesTest, ARevivalFromElsewhereEndsTheCountdownSoItNeverHealsTwice) {
    Minion* minion = MakeMinion(Kinds().front(), 1, {1, 0, 1});
    ASSERT_NE(minion, nullptr);
    Kill(*minion);
    // 3 of the 10 seconds, so the countdown still has 7 to run when the revival comes.
    Frames(150, 0.02);
    // The squad heals and revives everyone (a hunt's start, say) before the countdown ends.
    minion->ReviveVexaAgent();
    ASSERT_TRUE(minion->IsAlive());
    // 30 less 12 leaves 18, a value that a second heal would visibly change back to 30.
    minion->TakeDamage(AttackInfo(12, nullptr));
    ASSERT_EQ(minion->CurrentHealth(), 18);
    // 9 more seconds make 12 since the death, 2 past the point where the first countdown would
    // have ended.
    Frames(450, 0.02);
    EXPECT_EQ(minion->CurrentHealth(), 18);
    EXPECT_FALSE(minion->sceneObject().GetComponent<MinionReviverComponent>()->IsReviving());
    EXPECT_FALSE(minion->transform().Find("ReviveLoop")->sceneObject().activeSelf());
}

// A long straight corridor 40 units by 3, with the camera looking down at its far end.
class MinionCatchUpTest : public MinionTemplatesTest {
protected:
    void SetUp() override {
        MinionTemplatesTest::SetUp();
        auto world = std::make_shared<FakeNavWorld>();
        world->AddBox({-1, -1, -1}, {41, 0, 3}, 0);
        engine::Pathfinder::SetScanWorld(world);
        auto settings = UnitGrid(41, 3);
        settings.name = "Corridor";
        settings.groundMask = {1};
        auto* pathfinder = engine::SceneObject::Create("Pathfinder")->AddComponent<engine::Pathfinder>();
        pathfinder->SetGraphs({settings});
        // The scan works on the world and the graph settings given above, so both have to be in
        // place before it. The minions find their paths on its result, so it also comes before any
        // of them is made.
        pathfinder->Scan();
        Write("templates/Cameras.json", kMinionCameras);
        camera = MakeMainCamera(*level);
        ASSERT_NE(camera, nullptr);
        player = engine::SceneObject::Create("Player")->AddComponent<Player>();
        player->transform().SetPosition({1, 0, 1});
        level->player = engine::Ref<Player>(player);
        // The suite sets no move source, so a minion goes to the level's player, and for that it
        // needs both the player given to the level above and this request. The inherited TearDown
        // takes the request back.
        MinionEvents::AddFollowPlayerRequest();
    }

    engine::Camera* camera = nullptr;
    Player* player = nullptr;
};

TEST_F(MinionCatchUpTest, FarBehindAndOutOfViewItRunsAtItsCatchUpSpeedAndNearAtItsOwn) {
    // The camera sees only the corridor beyond the minion, none of its path to the player.
    camera->transform().SetPosition({45, 2, 1});
    // Straight down from 2 units up, a view 90 degrees wide covers 2 units to each side: x 43 to
    // 47. The path from 40 down to 1 never enters it, so there is no place just outside the view
    // to jump to, and speed alone has to close the gap.
    camera->transform().SetEulerAngles({90, 0, 0});
    Minion* minion = MakeMinion(Kinds().front(), 1, {40, 0, 1});
    ASSERT_NE(minion, nullptr);
    auto* follower = minion->sceneObject().GetComponent<AgentPathFollower>();
    Frames(5, 0.02);
    // The path is about 39 units long. Half a unit a second for each of them would be over 19, so
    // the cap of 9 is what the speed check meets.
    ASSERT_GT(follower->GetCurrentPathLength(), 30.0f);
    // Half a unit a second per unit behind, at most 9: well above the player's run.
    EXPECT_FLOAT_EQ(follower->maxSpeed(), 9.0f);
    const float from = minion->transform().position().x;
    Frames(50, 0.02);
    // 50 frames of 0.02 are one second, so the distance covered is the speed really walked and not
    // just the one set.
    EXPECT_NEAR(from - minion->transform().position().x, 9.0f, 1.0f);
    // Within 15 units of the player it walks at the Speed stat again.
    ASSERT_TRUE(PollUntil(
        "it is near", [&] { return minion->transform().position().x < 12.0f; },
        Poll::Frames(300, [&](int) { Tick(0.02); })));
    // A few frames for the speed to be worked out again. At x 12 the player is 11 units away, well
    // inside the 15 where catching up ends.
    Frames(5, 0.02);
    EXPECT_FLOAT_EQ(follower->maxSpeed(), 5.0f);
    EXPECT_TRUE(minion->IsAlive());
}

TEST_F(MinionCatchUpTest, OutOfViewItJumpsAlongItsPathToJustOutsideTheViewAndWalksInToThePlayer) {
    // The camera looks down on the player's end of the corridor.
    camera->transform().SetPosition({3, 2, 1});
    // From 2 units up it sees x 1 to 5, which holds the player and the last part of the minion's
    // path.
    camera->transform().SetEulerAngles({90, 0, 0});
    Minion* minion = MakeMinion(Kinds().front(), 1, {40, 0, 1});
    ASSERT_NE(minion, nullptr);
    Frames(5, 0.02);
    // Only 0.1 seconds have passed. Even at 9 units a second that is less than one unit of the 28
    // between x 40 and x 12, so being below 12 takes a jump.
    const float x = minion->transform().position().x;
    EXPECT_LT(x, 12.0f) << "it jumped";
    EXPECT_GT(x, 4.0f) << "but not into the view";
    // The jump ends outside the view, so the rest of the way to the player has to be walked; 6
    // seconds are allowed for it.
    EXPECT_TRUE(PollUntil(
        "it is with the player",
        [&] {
            return std::hypot(minion->transform().position().x - 1.0f, minion->transform().position().z - 1.0f) <= 0.6f;
        },
        Poll::Frames(300, [&](int) { Tick(0.02); })));
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

TEST_F(MinionCatchUpTest, ItStopsAtTheFollowDistanceTheSquadGivesIt) {
    // Seen all the way, so nothing but its walk moves it.
    camera->transform().SetPosition({5, 8, 1});
    // From 8 units up it sees x -3 to 13, so the minion at 9 and the player at 1 are both in view
    // from the start.
    camera->transform().SetEulerAngles({90, 0, 0});
    Minion* minion = MakeMinion(Kinds().front(), 1, {9, 0, 1});
    ASSERT_NE(minion, nullptr);
    minion->SetFollowDistance(2.0f);
    // 3 seconds for a walk of about 6 units: 8 to the player less the 2 it keeps. At its own speed
    // of 5 it should have been standing for more than a second by the end.
    Frames(150, 0.02);
    const Vector3 at = minion->transform().position();
    EXPECT_NEAR(std::hypot(at.x - 1.0f, at.z - 1.0f), 2.0f, 0.25f);
    // Being 2 units away could also be a moment in passing, so it must have stopped as well.
    EXPECT_FALSE(minion->sceneObject().GetComponent<AgentPathFollower>()->IsMoving());
}

TEST_F(MinionCatchUpTest, ADeadMinionOutOfViewStaysWhereItFell) {
    // The same view and starting point as in the jump test, where a living minion has left x 40
    // far behind within five frames.
    camera->transform().SetPosition({3, 2, 1});
    camera->transform().SetEulerAngles({90, 0, 0});
    // Held back by a fight until its path to the player is found, then killed.
    Minion* minion = MakeMinion(Kinds().front(), 1, {40, 0, 1});
    ASSERT_NE(minion, nullptr);
    auto* follower = minion->sceneObject().GetComponent<AgentPathFollower>();
    follower->GoTo(player->transform().position(), 0.5f);
    Kill(*minion);
    // Taken after the kill, so whatever moves the body from here on shows up in the comparison.
    const Vector3 fell = minion->transform().position();
    // 2 seconds, many times what the living minion is given for its jump, yet well short of the 10
    // second respawn, so it is dead the whole time.
    Frames(100, 0.02);
    EXPECT_EQ(minion->transform().position(), fell);
    EXPECT_FALSE(minion->IsAlive());
}

}  // namespace
}  // namespace vexa::test
