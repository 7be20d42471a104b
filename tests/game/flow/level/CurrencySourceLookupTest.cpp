// The game scene's currency-source lookup: the level installs it with the scene, it answers over that scene's world
// from where the player stands, and it goes with the scene.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "game/core/level/CurrencySources.h"
#include "game/flow/level/VexaLevel.h"
#include "tests/game/flow/level/LevelFixture.h"

namespace vexa::test {
namespace {

// An open area holding two wood crates: one by the base spawn point (3, 0, -4), one in the far corner.
constexpr const char* kWorldObjects = R"(,
    {"id": 10, "name": "Registry", "components": [{"type": "WorldObjectRegistry"}]},
    {"id": 11, "name": "Open", "components": [{"type": "Area", "fields": {"Locked": false}}]},
    {"id": 12, "name": "BySpawn", "parent": 11, "transform": {"position": [3, 0, -2]}, "components": [
        {"type": "BreakableObject"},
        {"type": "LootConfigContainer", "fields": {"_lootConfig": [{"loot": [{"type": "Wood", "amount": 5}]}]}},
        {"type": "LootDropper"}]},
    {"id": 13, "name": "FarCorner", "parent": 11, "transform": {"position": [-8, 0, 8]}, "components": [
        {"type": "BreakableObject"},
        {"type": "LootConfigContainer", "fields": {"_lootConfig": [{"loot": [{"type": "Wood", "amount": 5}]}]}},
        {"type": "LootDropper"}]})";

// The finder is static state that outlives a scene, so it is reset around each test. WoodSource
// asks it by name for the closest wood, and UnloadGameScene shows what remains once the level has
// gone.
class CurrencySourceLookupTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        // The reset has to come before the scene loads, because the level installs its finder with
        // the scene and a later reset would remove it.
        CurrencySources::ResetForTests();
        LoadGameScene(kLevelFields, kWorldObjects);
    }
    void TearDown() override {
        // A test may end with its own finder still installed, holding a pointer to an object, so
        // it is dropped before the fixture is torn down.
        CurrencySources::ResetForTests();
        LevelFixture::TearDown();
    }
    static std::string WoodSource() {
        engine::Transform* source = CurrencySources::GetClosestCurrencySourceTransform(CurrencyType::Wood);
        return source != nullptr ? source->sceneObject().name() : "none";
    }
    // Unloading is asynchronous and gets at most 10 frames. A fatal failure here returns only from
    // this helper, not from the calling test.
    void UnloadGameScene() {
        auto unload = engine::SceneManager::UnloadSceneAsync("Game");
        for (int i = 0; i < 10 && !unload->isDone(); ++i)
            Tick();
        ASSERT_TRUE(unload->isDone());
    }
};

TEST_F(CurrencySourceLookupTest, TheLevelAnswersFromWhereThePlayerStandsAndTakesTheLookupWithItsScene) {
    // The finder is there as soon as the scene is loaded, before the level's own load has brought
    // in a player.
    EXPECT_TRUE(CurrencySources::HasFinder());
    ASSERT_TRUE(RunLoad());
    ASSERT_NE(level->Player(), nullptr);
    // From the spawn point at (3, 0, -4) the near crate is 2 units away and the far one about 16.
    EXPECT_EQ(WoodSource(), "BySpawn");
    // From here the order turns round: FarCorner is about 2.8 units away and BySpawn about 12.
    level->Player()->transform().SetPosition(engine::Vector3(-6.0f, 0.0f, 6.0f));
    EXPECT_EQ(WoodSource(), "FarCorner");

    UnloadGameScene();
    EXPECT_FALSE(CurrencySources::HasFinder());
    EXPECT_EQ(WoodSource(), "none");
}

TEST_F(CurrencySourceLookupTest, ALookupInstalledSinceIsLeftInPlaceWhenTheLevelGoes) {
    ASSERT_TRUE(RunLoad());
    engine::SceneObject* bench = engine::SceneObject::Create("Bench");
    // The bench must outlive the game scene, because the finder below holds a plain pointer to it.
    engine::SceneObject::DontDestroyOnLoad(bench);
    // Only the address matters: it marks the new finder as belonging to someone other than the
    // level.
    const int owner = 0;
    CurrencySources::SetFinder([bench](CurrencyType) { return &bench->transform(); }, &owner);
    UnloadGameScene();
    EXPECT_EQ(WoodSource(), "Bench");
}

}  // namespace
}  // namespace vexa::test
