// The mutagen flower against the wall clock: a new game's first opening, the pickup it pops once open, the cooldown
// that starts at the collection and runs on across restarts, the countdown label, and the pointer that follows the
// hunts.
#include "game/progression/mutagen/MutagenGenerator.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/prefs/Preferences.h"
#include "framework/core/PoolSystem.h"
#include "framework/save/Save.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/level/HuntState.h"
#include "game/core/loot/LootObject.h"
#include "game/core/remote/Remote.h"
#include "game/core/save/CurrenciesSave.h"
#include "game/core/save/GeneratorSave.h"
#include "tests/game/core/config/ConfigTesting.h"
#include "tests/game/core/loot/LootContent.h"

namespace vexa::test {
namespace {

// The flower (1) with its label (2), spawn point (3), pointer (4) and an opening that plays for one second.
constexpr const char* kScene = R"({"objects": [
    {"id": 1, "name": "MutagenFlower", "transform": {"position": [4, 0, 4]}, "components": [
        {"type": "Animator", "fields": {"parameters": [{"name": "state", "type": "Int"}]}},
        {"type": "MutagenGenerator", "fields": {"_timeLeft": {"object": 2, "component": "WorldText"},
            "_spawnPoint": {"object": 3}, "_animator": {"object": 1, "component": "Animator"},
            "_pointer": {"object": 4}}},
        {"type": "MutagenFlowerOpening", "fields": {"_generator": {"object": 1, "component": "MutagenGenerator"},
            "_animator": {"object": 1, "component": "Animator"}, "_openSeconds": 1.0}}]},
    {"id": 2, "name": "TimeLeft", "parent": 1, "components": [{"type": "WorldText"}]},
    {"id": 3, "name": "SpawnPoint", "parent": 1, "transform": {"position": [5, 0, 4]}},
    {"id": 4, "name": "Pointer", "parent": 1, "active": false}
]})";

class MutagenGeneratorTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        Write("templates/pickup.json", loot::PickupTemplate("LootObject", 5.0f, 5.0f));
        Write("assets/loot.json", R"({"type": "LootDatabase", "fields": {
            "_baseLootTemplate": {"template": "templates/pickup.json"}}})");
        resources = LoadAsset<GameResources>("assets/resources.json", R"({"type": "GameResources", "fields": {
            "_lootDatabase": {"asset": "assets/loot.json"}}})");
        ASSERT_NE(resources, nullptr);
        services = &StartGameServices(resources);
        // The scene loads in place of the last one; the game manager and its pools stay.
        engine::SceneObject::DontDestroyOnLoad(&services->sceneObject());
        engine::SceneObject::DontDestroyOnLoad(&services->pools->sceneObject());
        services->now = 1'700'000'000;
        StartStore();
        Run();
    }
    void TearDown() override {
        Remote::ResetForTests();
        HuntState::ResetForTests();
        Save::ResetSave();
        ConfigFixture::TearDown();
    }
    static void StartStore() {
        Save::ResetSave();
        Currencies::Init(Save::Instance().GetData<CurrenciesSave>());
    }
    void Run() {
        auto op = LoadScene("__VexaBase", kScene, engine::LoadSceneMode::Single);
        ASSERT_FALSE(op->failed()) << op->error();
        flower = op->scene()->GetRootObjects().at(0);
    }
    // The game saves and quits, and starts again `later` seconds on.
    void Restart(std::int64_t later) {
        ASSERT_TRUE(Save::Instance().ForceSaveToDisk());
        services->now += later;
        StartStore();
        Run();
    }
    // Whole seconds of frames, the clock moving with them.
    void Seconds(int seconds) {
        for (int i = 0; i < seconds * 10; ++i) {
            Frames(1, 0.1);
            if (i % 10 == 9) ++services->now;
        }
    }
    MutagenGenerator& Generator() const { return *flower->GetComponent<MutagenGenerator>(); }
    std::string Label() const {
        return flower->transform().children().at(0)->sceneObject().GetComponent<engine::WorldText>()->text();
    }
    bool PointerShown() const { return flower->transform().children().at(2)->sceneObject().activeSelf(); }
    int AnimatorState() const {
        return flower->GetComponent<engine::Animator>()->GetInteger(MutagenGenerator::StateKey());
    }

    GameResources* resources = nullptr;
    ConfigServices* services = nullptr;
    engine::SceneObject* flower = nullptr;
};

TEST_F(MutagenGeneratorTest, ANewGamesFlowerOpensAboutTenSecondsInAndPopsOnePickupAtItsSpawnPoint) {
    EXPECT_EQ(MutagenGenerator::NextOpening(), services->now + 10);
    Seconds(10);
    EXPECT_EQ(Generator().CurrentState(), MutagenGenerator::StateStart);
    EXPECT_EQ(Label(), "1s");
    // The first check after the time has passed opens it.
    Seconds(2);
    EXPECT_EQ(Generator().CurrentState(), MutagenGenerator::StateOpen);
    EXPECT_EQ(AnimatorState(), MutagenGenerator::StateOpen);
    EXPECT_EQ(Generator().WaitingLoot(), nullptr);
    Seconds(2);
    LootObject* pickup = Generator().WaitingLoot();
    ASSERT_NE(pickup, nullptr);
    EXPECT_EQ(pickup->currencyType(), CurrencyType::Mutagen);
    EXPECT_EQ(pickup->worth(), 1);
    EXPECT_EQ(pickup->source(), MutagenGenerator::LootSource);
    EXPECT_EQ(pickup->transform().position(), engine::Vector3(9, 0, 8));
    EXPECT_EQ(Label(), "");
    // One pickup per opening, however long it waits.
    Seconds(5);
    Generator().PopLoot();
    EXPECT_EQ(Generator().WaitingLoot(), pickup);
}

TEST_F(MutagenGeneratorTest, TheCooldownStartsAtTheCollectionAndRunsOnWhileTheGameIsClosed) {
    Seconds(14);
    LootObject* pickup = Generator().WaitingLoot();
    ASSERT_NE(pickup, nullptr);
    const std::int64_t collectedAt = services->now;
    pickup->Collect();
    EXPECT_EQ(Currencies::GetUnreserved(CurrencyType::Mutagen), 1);
    EXPECT_EQ(Generator().CurrentState(), MutagenGenerator::StateClosed);
    EXPECT_EQ(AnimatorState(), MutagenGenerator::StateClosed);
    EXPECT_EQ(MutagenGenerator::NextOpening(), collectedAt + 1800);
    Seconds(2);
    EXPECT_EQ(Label(), "29m 59s");

    // Twenty minutes offline, then the rest in play: it opens once the saved time has passed, not before.
    Restart(20 * 60);
    Seconds(2);
    EXPECT_EQ(Label(), "9m 57s");
    EXPECT_EQ(Generator().CurrentState(), MutagenGenerator::StateStart);
    Restart(595);
    Seconds(1);
    EXPECT_EQ(Generator().CurrentState(), MutagenGenerator::StateStart);
    Seconds(2);
    EXPECT_EQ(Generator().CurrentState(), MutagenGenerator::StateOpen);
}

// The pickup is not stored: a game that ends while it waits offers a new one at the next start.
TEST_F(MutagenGeneratorTest, APickupLeftWaitingAtTheEndIsOfferedAgainAtTheNextStart) {
    Seconds(14);
    ASSERT_NE(Generator().WaitingLoot(), nullptr);
    Restart(3600);
    EXPECT_EQ(Generator().WaitingLoot(), nullptr);
    Seconds(3);
    EXPECT_NE(Generator().WaitingLoot(), nullptr);
    EXPECT_EQ(Currencies::GetUnreserved(CurrencyType::Mutagen), 0);
}

TEST_F(MutagenGeneratorTest, AnInactiveFlowerNeverOpensHoweverOldItsTime) {
    flower->SetActive(false);
    services->now += 86400;
    Seconds(5);
    EXPECT_EQ(Generator().CurrentState(), MutagenGenerator::StateStart);
    flower->SetActive(true);
    Seconds(1);
    EXPECT_EQ(Generator().CurrentState(), MutagenGenerator::StateOpen);
}

TEST_F(MutagenGeneratorTest, ThePointerShowsAWaitingPickupOutsideHuntsWhenTheRemoteSwitchIsOn) {
    struct Case {
        bool remote;
        bool hunting;
        bool shown;
    };
    Seconds(14);
    ASSERT_NE(Generator().WaitingLoot(), nullptr);
    for (const Case c : {Case{false, false, false}, Case{true, false, true}, Case{true, true, false}}) {
        SCOPED_TRACE(std::to_string(c.remote) + std::to_string(c.hunting));
        Remote::Config().showMutagenFlowerBubblePointer = c.remote ? 1 : 0;
        HuntState::huntActive = c.hunting;
        (c.hunting ? HuntState::HuntEntered : HuntState::HuntExited).Raise();
        EXPECT_EQ(PointerShown(), c.shown);
    }
    HuntState::huntActive = false;
    HuntState::HuntExited.Raise();
    Generator().WaitingLoot()->Collect();
    EXPECT_FALSE(PointerShown());
}

}  // namespace
}  // namespace vexa::test
