// A scene record held across a save reset or a cloud download: the stored progress's base or raid record is looked
// up again in the records the store holds now, never read through the destroyed one; a record of the holder's own is
// read as given.
#include "game/core/save/SceneSaveRef.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "framework/save/Save.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/save/RaidSave.h"
#include "game/core/save/VexaBaseSave.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

class SceneSaveRefTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(engine::Preferences::Open(std::make_unique<engine::MemoryPreferenceStore>(engine::PreferenceMap{
            {"GAME_PROGRESS_SAVE", std::string(R"({"_raidIndex":0,"_levels":[{"_nestLevel":4}],"_raids":[{}]})")}})));
        Save::ResetSave();
    }
    void TearDown() override {
        Save::ResetSave();
        EngineFixture::TearDown();
    }
    static GameProgressSave& Progress() { return *Save::Instance().GetData<GameProgressSave>(); }
};

TEST_F(SceneSaveRefTest, TheStoresBaseAndRaidRecordsAreFoundAgainAfterTheRecordsAreReplaced) {
    struct Case {
        const char* between;
        std::function<void()> replace;
        int nestLevelAfter;
    } cases[] = {
        {"a save reset", [] { Save::ResetSave(); }, 4},
        {"a downloaded record",
         [] {
             auto downloaded = std::make_unique<GameProgressSave>();
             downloaded->GetBaseSave().SetNestLevel(9);
             ASSERT_TRUE(Save::Instance().SwitchData(std::move(downloaded)));
         },
         9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.between);
        Save::ResetSave();
        const SceneSaveRef base(Progress().GetBaseSave());
        const SceneSaveRef raid(Progress().GetRaidSave());
        ASSERT_EQ(base.Get(), &Progress().GetBaseSave());
        ASSERT_EQ(raid.Get(), &Progress().GetRaidSave());

        c.replace();
        GameProgressSave& now = Progress();
        ASSERT_EQ(base.Get(), &now.GetBaseSave());
        EXPECT_EQ(static_cast<VexaBaseSave*>(base.Get())->NestLevel(), c.nestLevelAfter);
        EXPECT_EQ(raid.Get(), &now.GetRaidSave());
        EXPECT_NE(base.Get(), raid.Get());
    }
}

TEST_F(SceneSaveRefTest, ARecordOfItsOwnIsReadAsGivenAndAnUnsetOneIsNull) {
    VexaBaseSave copy = Progress().GetBaseSave();
    const SceneSaveRef own(copy);
    Save::ResetSave();
    EXPECT_EQ(own.Get(), &copy);
    EXPECT_EQ(SceneSaveRef().Get(), nullptr);
}

}  // namespace
}  // namespace vexa::test
