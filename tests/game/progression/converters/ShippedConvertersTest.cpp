// The converter and the mutagen flower the game ships in its base, cut out of the base scene with what they read:
// the kitchen cooks a hunt's meat, the rack beside it drops enough for a craft, and the flower is wired to pop its
// pickup; the player's template carries the glow of the break power-up.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/Assets.h"
#include "engine/content/ContentRoot.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "game/actors/loot/LootConfigContainer.h"
#include "game/core/vfx/ParticleEffectsOnPowerUp.h"
#include "game/core/world/WorldObjectRegistry.h"
#include "game/progression/converters/ResourceConverter.h"
#include "game/progression/mutagen/MutagenFlowerOpening.h"
#include "game/progression/mutagen/MutagenGenerator.h"
#include "tests/game/progression/buildings/BuildingFixture.h"

namespace vexa::test {
namespace {

std::string Shipped(const std::string& contentPath) {
    std::ifstream file(std::string(VEXA_SOURCE_DIR) + "/content/" + contentPath);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The base's registry, kitchen, rack and flower with their children, without their sounds and hit effects.
std::string BaseConverters() {
    const nlohmann::json base = nlohmann::json::parse(Shipped("scenes/__VexaBase.json"), nullptr, false);
    EXPECT_FALSE(base.is_discarded());
    if (base.is_discarded()) return "{}";
    const std::set<std::string> roots = {"WorldObjects", "Kitchen", "MeatRack", "MutagenFlower"};
    const std::set<std::string> dropped = {"HitEffectByLoot"};
    std::set<int> kept;
    nlohmann::json scene = {{"objects", nlohmann::json::array()}};
    for (const nlohmann::json& o : base["objects"]) {
        const int parent = o.value("parent", 0);
        if (!roots.contains(o["name"].get<std::string>()) && !kept.contains(parent)) continue;
        kept.insert(o["id"].get<int>());
        nlohmann::json copy = o;
        if (!kept.contains(parent)) copy.erase("parent");
        copy["components"] = nlohmann::json::array();
        for (nlohmann::json c : o.value("components", nlohmann::json::array())) {
            if (dropped.contains(c["type"].get<std::string>())) continue;
            if (c.contains("fields")) {
                c["fields"].erase("_hitSfx");
                c["fields"].erase("_destroySfx");
            }
            copy["components"].push_back(c);
        }
        scene["objects"].push_back(copy);
    }
    return scene.dump();
}

class ShippedConvertersTest : public BuildingFixture {
protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        for (const char* path :
             {"assets/converters/Kitchen.json", "templates/ui/UIResourceConverter.json",
              "templates/ui/UIResourceConverterField.json", "templates/ui/UIResourceConverterStatusDisplay.json",
              "templates/ui/UIResourceConverterStatusCell.json"})
            Write(path, Shipped(path));
    }
    template <class T>
    static T* Only() {
        const auto all = engine::FindObjectsOfType<T>();
        EXPECT_EQ(all.size(), 1u);
        return all.empty() ? nullptr : all.front();
    }
};

TEST_F(ShippedConvertersTest, TheKitchenCooksTheMeatTheRackBesideItDrops) {
    StartRun(BaseConverters());
    Frames(1, 0.1);
    ResourceConverter* kitchen = Only<ResourceConverter>();
    ASSERT_NE(kitchen, nullptr);
    EXPECT_EQ((WorldObjectRegistry::Instance()->GetAs<IResourceConverter, ResourceConverter>(false).size()), 1u);
    ASSERT_EQ(kitchen->GetConversionDatas().size(), 1u);
    const ConverterData::Conversion& cooking = kitchen->GetConversionDatas().front();
    EXPECT_EQ(cooking.input.type, CurrencyType::Meat);
    EXPECT_EQ(cooking.result.type, CurrencyType::CookedMeat);
    EXPECT_GT(cooking.Duration(), 0);
    EXPECT_FALSE(cooking.Locked());

    int meat = 0;
    for (const auto* rack : engine::FindObjectsOfType<LootConfigContainer>())
        for (const Loot& loot : Loot::Flatten(rack->GetLootConfig()))
            if (loot.type == CurrencyType::Meat) meat += loot.amount;
    EXPECT_GE(meat, cooking.input.amount);
    SetWallet(CurrencyType::Meat, meat);
    EXPECT_TRUE(kitchen->StartConversion(CurrencyType::CookedMeat, meat / cooking.input.amount));
}

TEST_F(ShippedConvertersTest, TheFlowersOpeningFollowsItsAnimatorsState) {
    StartRun(BaseConverters());
    MutagenGenerator* generator = Only<MutagenGenerator>();
    MutagenFlowerOpening* opening = Only<MutagenFlowerOpening>();
    ASSERT_NE(generator, nullptr);
    ASSERT_NE(opening, nullptr);
    auto* animator = generator->sceneObject().GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    // A new game's first opening is due a few seconds in; the animator has the parameter the opening watches.
    services->now += MutagenGenerator::FirstOpeningDelaySeconds + 1;
    Seconds(2);
    EXPECT_EQ(generator->CurrentState(), MutagenGenerator::StateOpen);
    EXPECT_EQ(animator->GetInteger(MutagenGenerator::StateKey()), MutagenGenerator::StateOpen);
}

TEST_F(ShippedConvertersTest, ThePlayerCarriesTheGlowOfTheBreakPowerUpOnItsBreakAction) {
    engine::ContentRoot::Set(std::string(VEXA_SOURCE_DIR) + "/content");
    auto loaded = engine::Assets::LoadTemplate("templates/player/Player.json");
    ASSERT_TRUE(loaded) << loaded.error().message;
    engine::SceneObject* player = engine::Instantiate(**loaded);
    ASSERT_NE(player, nullptr);
    const auto glows = player->GetComponentsInChildren<ParticleEffectsOnPowerUp>(true);
    ASSERT_EQ(glows.size(), 1u);
    EXPECT_NE(glows.front()->BreakAction(), nullptr);
}

}  // namespace
}  // namespace vexa::test
