// A data object of the store kept across a reload reads the object the store holds now, never the destroyed one.
#include "framework/save/RecordRef.h"

#include <functional>
#include <memory>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "tests/framework/save/SaveTestRecords.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

class RecordRefTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A new memory store for each test keeps texts saved by one test from being loaded by the
        // next.
        ASSERT_TRUE(engine::Preferences::Open(std::make_unique<engine::MemoryPreferenceStore>()));
    }
    void TearDown() override {
        // One test swaps the table, so the usual one is put back here, after the store built from
        // the other has been dropped.
        Save::ResetSave();
        Save::UseTable(TestSaveTable());
        EngineFixture::TearDown();
    }
};

TEST_F(RecordRefTest, TheStoresRecordIsFetchedAgainAfterTheStoreDestroyedIt) {
    struct Case {
        const char* between;
        std::function<void()> act;
        int gearPowerAfter;  // what the record the store holds afterwards starts with
    };
    // Reset and ResetSave lead to an object read from the saved text, hence 3; SwitchData puts in
    // a newly constructed one, hence 0.
    const Case cases[] = {
        {"Reset", [] { Save::Instance().Reset(); }, 3},
        {"ResetSave", [] { Save::ResetSave(); }, 3},
        {"SwitchData", [] { Save::Instance().SwitchData(std::make_unique<PlayerSaveStandIn>()); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.between);
        // Drops the previous row's store and then its texts, or this row would start from the
        // values saved there.
        Save::ResetSave();
        engine::Preferences::DeleteAll();
        PlayerSaveStandIn* first = Save::Instance().GetData<PlayerSaveStandIn>();
        RecordRef<PlayerSaveStandIn> ref(first);
        first->_gearPower = 3;
        // Without this save the reload would find no text, and _gearPower would not come back as
        // 3.
        Save::Instance().SaveData<PlayerSaveStandIn>();
        // Up to here the ref gives the very object it was made from; after the action that object
        // may be gone, so first is not used again.
        ASSERT_EQ(ref.Get(), first);

        c.act();

        PlayerSaveStandIn* now = Save::Instance().GetData<PlayerSaveStandIn>();
        ASSERT_NE(ref.Get(), nullptr);
        EXPECT_EQ(ref.Get()->_gearPower, c.gearPowerAfter);
        // Written through the ref, seen by the store, whatever address the new object got.
        ref.Get()->_gearPower = 8;
        EXPECT_EQ(now->_gearPower, 8);
    }
}

TEST_F(RecordRefTest, AnObjectTheStoreDoesNotHoldIsReadAsGiven) {
    PlayerSaveStandIn own;
    own._gearPower = 5;
    RecordRef<PlayerSaveStandIn> ref(own);

    // The ref was made from an object on the stack, so replacing the store's records must not
    // redirect it to the store's own.
    Save::Instance().Reset();
    Save::ResetSave();

    EXPECT_EQ(ref.Get(), &own);
    EXPECT_NE(Save::Instance().GetData<PlayerSaveStandIn>(), &own);
}

TEST_F(RecordRefTest, AClassTheNewStoreDoesNotHoldReadsAsNull) {
    static const SaveTableEntry withoutPlayer[] = {{"QUEST_SAVE", "QuestSave", CloudLists::Both}};
    RecordRef<PlayerSaveStandIn> ref(Save::Instance().GetData<PlayerSaveStandIn>());
    ASSERT_TRUE(ref);

    // The old store goes first, so the next one is built from the table without the player class.
    Save::ResetSave();
    ASSERT_TRUE(Save::UseTable(withoutPlayer));

    // The ref looks in the new store, finds no record of its class and turns false instead of
    // keeping the old pointer.
    EXPECT_FALSE(ref);
    EXPECT_EQ(RecordRef<PlayerSaveStandIn>().Get(), nullptr);
    EXPECT_EQ(RecordRef<PlayerSaveStandIn>(nullptr).Get(), nullptr);
}

}  // namespace
}  // namespace vexa::test
