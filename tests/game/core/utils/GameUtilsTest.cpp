#include "game/core/utils/GameUtils.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/core/utils/DateTimeExtensions.h"
#include "tests/support/EngineFixture.h"

namespace {

using vexa::CurrencyType;
using vexa::GameUtils;

TEST(GameUtilsTest, CurrencyClassesFollowTheirValueRanges) {
    struct Case {
        CurrencyType type;
        bool resource, questItem, converted;
    } cases[] = {
        {CurrencyType::Meat, true, false, false},        {CurrencyType::Nails, true, false, true},
        {CurrencyType::CookedMeat, true, false, true},   {CurrencyType::UpgradedMutagen, true, false, true},
        {CurrencyType::Chilli, true, false, true},       {CurrencyType::Coffee, true, false, true},
        {CurrencyType::Gem, true, false, false},         {CurrencyType::PteroKey, false, true, false},
        {CurrencyType::WaterFilter, false, true, false}, {CurrencyType::Energy, false, false, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(GameUtils::IsResource(c.type), c.resource);
        EXPECT_EQ(GameUtils::IsQuestItem(c.type), c.questItem);
        EXPECT_EQ(GameUtils::IsConvertedResource(c.type), c.converted);
    }
}

TEST(GameUtilsTest, AgentAndAreaClasses) {
    EXPECT_FALSE(GameUtils::IsFriendly(vexa::AgentType::Undefined));
    for (auto t : GameUtils::GetAllEnemyTypes()) {
        EXPECT_NE(t, vexa::AgentType::Undefined);
        EXPECT_LT(static_cast<int>(t), 100);
    }
    auto friendly = GameUtils::FriendlyAgents();
    ASSERT_FALSE(friendly.empty());
    for (auto t : friendly)
        EXPECT_GE(static_cast<int>(t), 100);
    EXPECT_TRUE(std::is_sorted(friendly.begin(), friendly.end()));
    EXPECT_FALSE(GameUtils::IsRaidArea(vexa::AreaType::Raids));         // 13
    EXPECT_TRUE(GameUtils::IsRaidArea(vexa::AreaType::MarshallSwamp));  // 14
    EXPECT_TRUE(GameUtils::IsInLayerMask(3, engine::LayerMask{0b1000}));
    EXPECT_FALSE(GameUtils::IsInLayerMask(2, engine::LayerMask{0b1000}));
    EXPECT_TRUE(GameUtils::ArrayContains(std::vector<CurrencyType>{CurrencyType::Gem}, CurrencyType::Gem));
}

TEST(GameUtilsTest, TextsAndSceneNames) {
    EXPECT_EQ(GameUtils::GetCurrencyText(CurrencyType::Meat), "<sprite=2>");
    EXPECT_EQ(GameUtils::GetCurrencyText(CurrencyType::Mutagen), "<sprite=0>");
    EXPECT_EQ(GameUtils::GetCurrencyText(CurrencyType::Wood), "<sprite=5>");
    const std::pair<int, const char*> raids[] = {
        {0, "__Raid_01"}, {1, "__Raid_02"}, {2, "__Raid_03"}, {3, ""}, {-1, ""}};
    for (auto& [index, name] : raids)
        EXPECT_EQ(GameUtils::GetRaidSceneNameByIndex(index), name) << index;
}

using GameUtilsSceneTest = vexa::test::EngineFixture;

TEST_F(GameUtilsSceneTest, TheOwnerOfAnObjectIsTheSceneItIsIn) {
    engine::SceneManager::SetBuildList({"__StartupScene", "__VexaBase", "__Raid_05"});
    EXPECT_FALSE(GameUtils::IsSceneInBuild(""));
    EXPECT_TRUE(GameUtils::IsSceneInBuild("VexaBase"));
    EXPECT_FALSE(GameUtils::IsSceneInBuild("__Raid_02"));
    EXPECT_TRUE(GameUtils::IsSceneInBuild(2));
    EXPECT_FALSE(GameUtils::IsSceneInBuild(3));
    EXPECT_FALSE(GameUtils::IsSceneInBuild(-1));
    struct Case {
        const char* scene;
        vexa::ObjectOwner owner;
    } cases[] = {{"__VexaBase", vexa::ObjectOwner::Base},
                 {"__Raid_05", vexa::ObjectOwner::Raid},
                 {"__StartupScene", vexa::ObjectOwner::Invalid}};
    for (auto& c : cases) {
        engine::SceneManager::SetActiveScene(engine::Engine::Instance().scenes().CreateScene(c.scene, -1));
        auto* o = engine::SceneObject::Create("thing");
        auto* child = engine::SceneObject::Create("part", &o->transform());
        EXPECT_EQ(GameUtils::GetObjectOwner(*child), c.owner) << c.scene;
    }
    engine::SceneManager::SetBuildList({});
}

TEST(DateTimeExtensionsTest, UnixSecondsOfADate) {
    vexa::DateTime d{2024, 2, 29, 12, 30, 15, 0.9, vexa::DateTime::Kind::Local};
    EXPECT_EQ(vexa::DateTimeExtensions::ToUnixTimeStamp(d), 1709209815);  // read as UTC, fraction dropped
    d.kind = vexa::DateTime::Kind::Utc;
    EXPECT_EQ(vexa::DateTimeExtensions::ToUnixSeconds(d), 1709209815);
}

}  // namespace
