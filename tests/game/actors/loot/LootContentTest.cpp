// Loot sources as content authors them: a template whose steps and flat loot read back as written, and whose dropper
// drops those steps.
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "game/actors/loot/LootConfigContainer.h"
#include "game/actors/loot/LootContainer.h"
#include "game/actors/loot/LootDropper.h"
#include "tests/game/actors/loot/LootTesting.h"
#include "tests/support/ContentFixture.h"

namespace vexa::test {
namespace {

// Loads a crate from JSON, checks that its stepped and flat loot read back as written, then kills
// it and compares what the wallet recorded. The content goes from a written template through
// Assets and Instantiate to live components, and a test target added by hand supplies the health
// the dropper needs. The wallet recorder runs between the base set-up and the base teardown, so it
// has to be stopped first.
class LootContentTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        wallet.Start();
    }
    void TearDown() override {
        wallet.Stop();
        ContentFixture::TearDown();
    }
    loot::WalletRecorder wallet;
};

TEST_F(LootContentTest, AuthoredStepsAndLootReadBackAndDropFromATemplate) {
    Write("templates/crate.json", R"({"objects": [{"id": 1, "name": "Crate", "components": [
        {"type": "LootConfigContainer", "fields": {"_lootConfig": [
            {"loot": [{"type": "Wood", "amount": 2}, {"type": "Stone", "amount": 1}]},
            {"loot": []},
            {"loot": [{"type": "Gem", "amount": 3}]}]}},
        {"type": "LootContainer", "fields": {"_loot": [{"type": "Meat", "amount": 4}]}},
        {"type": "LootDropper"}]}]})");
    auto loaded = engine::Assets::LoadTemplate("templates/crate.json");
    ASSERT_TRUE(loaded) << loaded.error().message;
    engine::SceneObject* crate = engine::Instantiate(**loaded);
    ASSERT_NE(crate, nullptr);

    const auto* steps = crate->GetComponent<LootConfigContainer>();
    ASSERT_NE(steps, nullptr);
    const auto config = steps->GetLootConfig();
    ASSERT_EQ(config.size(), 3u);
    ASSERT_EQ(config[0].size(), 2u);
    EXPECT_EQ(config[0][0].type, CurrencyType::Wood);
    EXPECT_EQ(config[0][0].amount, 2);
    EXPECT_TRUE(config[1].empty());
    EXPECT_EQ(config[2][0].amount, 3);
    // Gem wins with 3 against Wood 2 and Stone 1; the 4 Meat in the flat LootContainer does not
    // count here.
    EXPECT_EQ(steps->GetDominantLootType(), CurrencyType::Gem);
    const auto flat = crate->GetComponent<LootContainer>()->GetLoot();
    ASSERT_EQ(flat.size(), 1u);
    EXPECT_EQ(flat[0].amount, 4);

    // The dropper of an authored object meets its target when the object's health is set up.
    auto* target = crate->AddComponent<loot::TestTarget>();
    target->ToggleActive(true);
    // The target must be on the object before this tick, since a dropper that starts without one
    // removes itself.
    Tick();
    target->ModifyHealth(100);
    target->TakeDamage(loot::Hit(100));
    // The killing hit drops all three steps in order. The empty middle step adds no entry, and the
    // flat Meat is absent because the dropper took the steps.
    EXPECT_EQ(wallet.gains, (std::vector<std::pair<CurrencyType, int>>{
                                {CurrencyType::Wood, 2}, {CurrencyType::Stone, 1}, {CurrencyType::Gem, 3}}));
}

}  // namespace
}  // namespace vexa::test
