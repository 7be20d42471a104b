// The player's loot magnet in a scene with the pooled pickups, the currency bar's counters and the icons flying to
// them: its start delay and reach, that what it collects is in the wallet once and ends exact with nothing on
// reserve, that a process ended at any moment finds exactly what was given at the next start, a story egg it keeps
// touching, and the sounds of a pickup's life.
#include "game/actors/player/LootCollector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "audio/Modules/Core/Audio.h"
#include "engine/content/Assets.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Preferences.h"
#include "game/core/loot/LootDrop.h"
#include "game/core/loot/StoryEggLootObject.h"
#include "tests/game/actors/loot/LootScene.h"
#include "tests/game/actors/targets/TargetFixture.h"

namespace vexa::test {
namespace {

constexpr int kPickupLayer = 9;
constexpr const char* kPlayer = R"({"objects": [{"id": 1, "name": "Player", "components": [
    {"type": "LootCollector", "fields": {"_layerMask": 512, "_radius": 3}}]}]})";

class LootCollectorTest : public loot::LootScene {
protected:
    void SetUp() override {
        LootScene::SetUp();
        auto op = LoadScene("Player", kPlayer);
        ASSERT_FALSE(op->failed()) << op->error();
        player = op->scene()->GetRootObjects().at(0);
        magnet = player->GetComponent<LootCollector>();
        ASSERT_NE(magnet, nullptr);
    }

    // A pickup laid in the world for the player to walk over (not auto-collected).
    LootObject* Lay(CurrencyType type, engine::Vector3 at, int worth = 1, int layer = kPickupLayer) {
        engine::SceneObject* original = resources->LootDatabase()->GetLootTemplate(type);
        LootObject* pickup =
            pools->Spawn(original->GetComponent<LootObject>(), LootDrop::kPoolSize, LootDrop::kPoolGrowth);
        EXPECT_NE(pickup, nullptr);
        if (pickup == nullptr) return nullptr;
        pickup->sceneObject().SetLayer(layer);
        pickup->transform().SetPosition(at);
        pickup->Init(type, worth, 1.0f, false, false, "test_spawner");
        return pickup;
    }

    // Frames of 1/60 s until `seconds` have passed since the scene started.
    void RunTo(double seconds) {
        while (elapsed + 1e-9 < seconds) {
            Tick();
            elapsed += 1.0 / 60.0;
        }
    }

    engine::SceneObject* player = nullptr;
    LootCollector* magnet = nullptr;
    double elapsed = 0.0;
};

TEST_F(LootCollectorTest, WaitsTwoSecondsThenCollectsThePickupsInReachOnItsLayersOnly) {
    struct Case {
        engine::Vector3 at;
        int layer;
        bool collected;
    };
    // The pickups' colliders have a radius of 0.3: one 3.2 away still touches the magnet's reach of 3.
    const Case cases[] = {
        {{1.0f, 0.0f, 0.0f}, kPickupLayer, true}, {{0.0f, 1.0f, -2.0f}, kPickupLayer, true},
        {{0.0f, 0.0f, 3.2f}, kPickupLayer, true}, {{-3.4f, 0.0f, 0.0f}, kPickupLayer, false},
        {{1.0f, 0.0f, 0.0f}, 0, false},           {{0.0f, 0.0f, 1.0f}, kPickupLayer + 1, false},
    };
    std::vector<LootObject*> laid;
    for (const Case& c : cases)
        laid.push_back(Lay(CurrencyType::Wood, c.at, 1, c.layer));

    RunTo(1.9);
    EXPECT_FALSE(magnet->IsCollecting());
    for (LootObject* pickup : laid)
        EXPECT_TRUE(pickup->canBeCollected());
    EXPECT_EQ(Currencies::GetUnreserved(CurrencyType::Wood), 0);

    RunTo(2.1);
    EXPECT_TRUE(magnet->IsCollecting());
    int expected = 0;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(!laid[i]->canBeCollected(), cases[i].collected) << "pickup " << i;
        expected += cases[i].collected ? 1 : 0;
    }
    EXPECT_EQ(Currencies::GetUnreserved(CurrencyType::Wood), expected);
    EXPECT_EQ(logs.size(), static_cast<std::size_t>(expected));
}

TEST_F(LootCollectorTest, MorePickupsInReachThanItsBufferHoldsAreAllCollected) {
    const int count = LootCollector::kBufferSize + 30;
    for (int i = 0; i < count; ++i)
        Lay(CurrencyType::Wood, {0.02f * static_cast<float>(i % 50), 0.0f, 0.5f * static_cast<float>(i / 50)});
    RunTo(2.5);
    EXPECT_EQ(Currencies::GetUnreserved(CurrencyType::Wood), count);
    RunTo(5.0);
    EXPECT_EQ(Currencies::Get(CurrencyType::Wood), count);
    EXPECT_EQ(Currencies::GetReserve(CurrencyType::Wood), 0);
    EXPECT_EQ(PickupsOut(CurrencyType::Wood), 0);
}

TEST_F(LootCollectorTest, WhatItCollectsCountsOnceRisesOnTheCounterAsIconsLandAndEndsExactWithNothingOnReserve) {
    const CurrencyType meat = CurrencyType::Meat;
    const CurrencyType wood = CurrencyType::Wood;
    // Two pickups in reach, two the player walks to later (each touched over many steps on the way), and a drop.
    Lay(wood, {1.0f, 0.0f, 0.0f});
    Lay(wood, {0.0f, 0.0f, -1.5f}, 3);
    Lay(wood, {8.0f, 0.0f, 0.5f});
    Lay(wood, {9.0f, 0.0f, -0.5f});
    LootDrop::Drop({1.0f, 0.0f, 1.0f}, "killed_enemy", {Loot(meat, 5)});
    EXPECT_EQ(Currencies::GetUnreserved(meat), 8);

    RunTo(2.2);
    EXPECT_EQ(Currencies::GetUnreserved(wood), 4);
    int shownBefore = Currencies::Get(wood);
    for (int step = 0; step <= 60; ++step) {  // a walk to the far pair over a second
        player->transform().SetPosition({9.0f * static_cast<float>(step) / 60.0f, 0.0f, 0.0f});
        RunTo(elapsed + 1.0 / 60.0);
        const int shown = Currencies::Get(wood);
        EXPECT_GE(shown, shownBefore);
        EXPECT_LE(shown, Currencies::GetUnreserved(wood));
        shownBefore = shown;
    }
    EXPECT_EQ(Currencies::GetUnreserved(wood), 6);
    RunTo(6.0);

    EXPECT_EQ(Currencies::GetUnreserved(meat), 8);
    EXPECT_EQ(Currencies::Get(meat), 8);
    EXPECT_EQ(Currencies::GetReserve(meat), 0);
    EXPECT_EQ(Currencies::GetUnreserved(wood), 6);
    EXPECT_EQ(Currencies::Get(wood), 6);
    EXPECT_EQ(Currencies::GetReserve(wood), 0);
    EXPECT_EQ(PickupsOut(wood), 0);
    EXPECT_EQ(PickupsOut(meat), 0);
    EXPECT_EQ(IconsInFlight(wood), 0);
    EXPECT_EQ(std::count(logs.begin(), logs.end(), "5:1:test_spawner"), 3);
    EXPECT_EQ(std::count(logs.begin(), logs.end(), "5:3:test_spawner"), 1);
    EXPECT_EQ(std::count(logs.begin(), logs.end(), "0:1:killed_enemy"), 5);
    EXPECT_EQ(logs.size(), 9u);
}

TEST_F(LootCollectorTest, AStoryEggItKeepsTouchingCountsOnceAndLeavesNothingOnReserve) {
    const CurrencyType egg = CurrencyType::EggRed;
    LootObject* laid = Lay(egg, {1.0f, 0.0f, 0.0f});
    ASSERT_NE(dynamic_cast<StoryEggLootObject*>(laid), nullptr);
    RunTo(2.2);
    EXPECT_FALSE(laid->canBeCollected());
    EXPECT_EQ(Currencies::GetUnreserved(egg), 1);
    RunTo(5.0);  // still in reach, its collider still on: touched every step
    EXPECT_EQ(Currencies::GetUnreserved(egg), 1);
    EXPECT_EQ(Currencies::GetReserve(egg), 0);
    EXPECT_EQ(Currencies::Get(egg), 1);
    EXPECT_TRUE(laid->sceneObject().activeSelf());
    EXPECT_EQ(laid->transform().position(), engine::Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(logs.size(), 1u);
}

// The process ends at a given moment of a scene where the magnet collects three pickups at once, a drop of five
// starts at 1.5 s and the player walks to two more at 2.5 s.
class LootCollectorKillTest : public LootCollectorTest, public ::testing::WithParamInterface<double> {};

TEST_P(LootCollectorKillTest, TheNextStartFindsEverythingGivenOnceWithNothingOnReserve) {
    const CurrencyType meat = CurrencyType::Meat;
    const CurrencyType wood = CurrencyType::Wood;
    const double killAt = GetParam();
    std::vector<LootObject*> laid;
    for (engine::Vector3 at : {engine::Vector3(1, 0, 0), engine::Vector3(0, 0, 1), engine::Vector3(-1, 0, -1),
                               engine::Vector3(8, 0, 0), engine::Vector3(8, 0, 1)})
        laid.push_back(Lay(wood, at));
    bool dropped = false;
    while (elapsed + 1e-9 < killAt) {
        if (!dropped && elapsed >= 1.5) {
            LootDrop::Drop({0.0f, 0.0f, 4.0f}, "killed_enemy", {Loot(meat, 5)});
            dropped = true;
        }
        if (elapsed >= 2.5) player->transform().SetPosition({8.0f, 0.0f, 0.5f});
        RunTo(elapsed + 1.0 / 60.0);
    }
    const int givenMeat = 3 + (dropped ? 5 : 0);
    const int givenWood =
        static_cast<int>(std::count_if(laid.begin(), laid.end(), [](LootObject* p) { return !p->canBeCollected(); }));
    EXPECT_EQ(Currencies::GetUnreserved(meat), givenMeat);
    EXPECT_EQ(Currencies::GetUnreserved(wood), givenWood);

    // The next start reads the wallet record as the store holds it now; nothing of this run plays on there.
    const std::string stored = engine::Preferences::GetString("CURRENCIES_SAVE", "<none>");
    player->SetActive(false);
    Save::ResetSave();
    Currencies::Init(Save::Instance().GetData<CurrenciesSave>());
    EXPECT_EQ(Currencies::Get(meat), givenMeat) << stored;
    EXPECT_EQ(Currencies::Get(wood), givenWood) << stored;
    EXPECT_EQ(Currencies::GetReserve(meat), 0);
    EXPECT_EQ(Currencies::GetReserve(wood), 0);

    // What the old run still shows (spawning pickups, landing icons) never counts again.
    RunTo(killAt + 5.0);
    EXPECT_EQ(Currencies::Get(meat), givenMeat);
    EXPECT_EQ(Currencies::GetUnreserved(meat), givenMeat);
    EXPECT_EQ(Currencies::Get(wood), givenWood);
    EXPECT_EQ(Currencies::GetUnreserved(wood), givenWood);
}

// Before the magnet starts, as it collects, mid-drop, as the player reaches the far pair, icons in flight, all done.
INSTANTIATE_TEST_SUITE_P(Moments, LootCollectorKillTest,
                         ::testing::Values(0.5, 1.55, 2.02, 2.1, 2.4, 2.55, 2.7, 4.0, 8.0));

class LootCollectorSoundsTest : public LootCollectorTest {
protected:
    LootCollectorSoundsTest() {
        pickupFields = R"("_spawn": {"asset": "sounds/pop.json"}, "_collect": {"asset": "sounds/whoosh.json"},
            "_uiCount": {"asset": "sounds/tick.json"})";
    }
    void WriteContent() override {
        for (const char* name : {"pop", "whoosh", "tick"}) {
            const std::string path = std::string("sounds/") + name + ".json";
            Write(path, R"({"type": "SoundEffect", "fields": {}})");
            auto sound = engine::Assets::Load<SoundEffect>(path);
            ASSERT_TRUE(sound) << sound.error().message;
            (*sound)->SetName(name);
        }
    }
    void SetUp() override {
        LootCollectorTest::SetUp();
        engine::SceneObject* object = engine::SceneObject::Create("Audio");
        sounds = object->AddComponent<RecordingPlayback>();
        object->AddComponent<Audio>()->SetPlaybackModule(sounds);
    }
    RecordingPlayback* sounds = nullptr;
};

TEST_F(LootCollectorSoundsTest, APickupSoundsAsItAppearsWhereItLeavesAndForEachIconThatLands) {
    LootObject* pickup = Lay(CurrencyType::Wood, {1.0f, 0.0f, 0.0f}, 3);
    const std::string name = pickup->sceneObject().name();
    EXPECT_EQ(sounds->played, (std::vector<std::string>{"pop 3D on " + name}));
    RunTo(5.0);
    EXPECT_EQ(sounds->played, (std::vector<std::string>{"pop 3D on " + name, "whoosh 3D at 1,0,0", "tick 2D for none",
                                                        "tick 2D for none", "tick 2D for none"}));
    EXPECT_EQ(Currencies::Get(CurrencyType::Wood), 3);
}

}  // namespace
}  // namespace vexa::test
