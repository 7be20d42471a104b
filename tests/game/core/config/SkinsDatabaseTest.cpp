// Skins by type and the default look by evolution index, clamped; an empty default list gives an empty skin.
#include "game/core/config/SkinsDatabase.h"

#include <climits>
#include <string>
#include <vector>

#include "tests/game/core/config/ConfigTesting.h"

namespace vexa::test {
namespace {

class SkinsDatabaseTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        Write("templates/aura.json", R"({"objects": [{"id": 1, "name": "Aura"}]})");
        // Skin types by number: 1 Toxic, 2 Robot; obtaining way 1 is Granted.
        skins = LoadAsset<SkinsDatabase>("assets/skins.json", R"({"type": "SkinsDatabase", "fields": {
            "_defaultSkin": [{"_skinName": "One"}, {"_skinName": "Two"}, {"_skinName": "Three"}],
            "_skins": [
                {"_skinType": 1, "_skinName": "Toxic", "_parentEffect": {"template": "templates/aura.json"}},
                {"_skinType": 2, "_skinName": "Robot", "_obtainingWay": 1, "_scale": 1.5},
                {"_skinType": 1, "_skinName": "Toxic again"}]}})");
        ASSERT_NE(skins, nullptr);
    }
    SkinsDatabase* skins = nullptr;
};

TEST_F(SkinsDatabaseTest, DefaultSkinsAreReadByEvolutionIndexClamped) {
    const std::vector<std::pair<int, std::string>> cases = {{0, "One"},   {1, "Two"},  {2, "Three"},
                                                            {7, "Three"}, {-1, "One"}, {INT_MIN, "One"}};
    for (const auto& [index, name] : cases) {
        SCOPED_TRACE(index);
        EXPECT_EQ(skins->GetDefaultSkin(index).SkinName(), name);
    }
}

TEST_F(SkinsDatabaseTest, SkinsByTypeFindTheFirstOfTheType) {
    const SkinData* toxic = skins->TryGetSkinByType(SkinType::Toxic);
    ASSERT_NE(toxic, nullptr);
    EXPECT_EQ(toxic->SkinName(), "Toxic");
    EXPECT_EQ(toxic->SkinObtainingWay(), SkinData::ObtainingWay::Achievement);
    ASSERT_NE(toxic->ParentEffect(), nullptr);
    EXPECT_EQ(toxic->ParentEffect()->name(), "Aura");
    const SkinData* robot = skins->TryGetSkinByType(SkinType::Robot);
    ASSERT_NE(robot, nullptr);
    EXPECT_EQ(robot->SkinObtainingWay(), SkinData::ObtainingWay::Granted);
    EXPECT_FLOAT_EQ(robot->Scale(), 1.5f);
    EXPECT_EQ(skins->TryGetSkinByType(SkinType::Lava), nullptr);
    EXPECT_EQ(skins->TryGetSkinByType(SkinType::Default), nullptr);  // default looks are not in the skin list
}

// Reading past an empty list would crash the skin switcher: it gets an empty skin and the content error is
// reported once.
TEST_F(SkinsDatabaseTest, WithoutDefaultSkinsAnEmptySkinIsGivenAndReportedOnce) {
    auto* none = LoadAsset<SkinsDatabase>("assets/none.json", R"({"type": "SkinsDatabase"})");
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->GetDefaultSkin(0).SkinName(), "");
    EXPECT_EQ(none->GetDefaultSkin(3).Mesh(), "");
    const std::vector<std::string> errors = Logged(engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("assets/none.json"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace vexa::test
