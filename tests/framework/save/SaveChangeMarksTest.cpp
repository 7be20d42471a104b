// A record whose class marks its changes is serialised at a flush only when marked since it was last written; a
// marked record goes out with any flush of the preferences; every other record is serialised at each flush as before.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/reflect/Reflect.h"
#include "framework/save/Save.h"
#include "tests/framework/save/SaveTestRecords.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

using engine::Preferences;

// Changes only through its setter, which marks it, as the game-progress record's classes do.
class MarkingRecord {
public:
    int Value() const { return _value; }
    void SetValue(int value) {
        _value = value;
        Save::MarkChanged<MarkingRecord>();
    }
    static void Reflect(engine::TypeBuilder<MarkingRecord>& t) { t.Field("_value", &MarkingRecord::_value); }

private:
    int _value = 0;
};
const engine::TypeRegistrar<MarkingRecord> registrar("SaveChangeMarksTestRecord");

constexpr std::array<SaveTableEntry, 2> kTable = {{
    {"MARKING", "SaveChangeMarksTestRecord", CloudLists::None, true},
    {"PLAYER_SAVE", "PlayerSave", CloudLists::None},
}};

class SaveChangeMarksTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto store = std::make_unique<engine::MemoryPreferenceStore>();
        disk_ = store.get();
        ASSERT_TRUE(Preferences::Open(std::move(store)));
        Save::ResetSave();
        ASSERT_TRUE(Save::UseTable(kTable));
    }
    void TearDown() override {
        Save::ResetSave();
        Save::UseTable(TestSaveTable());
        EngineFixture::TearDown();
    }
    // Records serialised by one call.
    template <class F>
    static std::uint64_t Serialised(F&& call) {
        const std::uint64_t before = Save::serializeCount();
        call();
        return Save::serializeCount() - before;
    }
    std::string OnDisk(const std::string& key) const {
        auto it = disk_->entries().find(key);
        return it == disk_->entries().end() ? "<absent>" : std::get<std::string>(it->second);
    }

    engine::MemoryPreferenceStore* disk_ = nullptr;
};

TEST_F(SaveChangeMarksTest, AMarkingRecordIsSerialisedOnlyAfterAChangeAndTheOthersAtEveryFlush) {
    Save& store = Save::Instance();
    // Held from before the flushes, as game code holds its records.
    MarkingRecord* record = store.GetData<MarkingRecord>();
    PlayerSaveStandIn* player = store.GetData<PlayerSaveStandIn>();
    ASSERT_NE(record, nullptr);

    // Both were just loaded, so both are written once.
    EXPECT_EQ(Serialised([&] { ASSERT_TRUE(store.ForceSaveToDisk()); }), 2u);
    EXPECT_EQ(OnDisk("MARKING"), "{}");

    EXPECT_EQ(Serialised([&] { ASSERT_TRUE(store.ForceSaveToDisk()); }), 1u) << "only the record that cannot mark";
    EXPECT_EQ(Serialised([&] { store.SaveAll(); }), 1u);

    record->SetValue(7);
    EXPECT_EQ(Serialised([&] { ASSERT_TRUE(store.ForceSaveToDisk()); }), 2u);
    EXPECT_EQ(OnDisk("MARKING"), R"({"_value":7})");
    EXPECT_EQ(Serialised([&] { ASSERT_TRUE(store.ForceSaveToDisk()); }), 1u) << "the mark is spent by the write";

    // The record that cannot mark is still written when changed behind the store's back.
    player->_gearPower = 5;
    ASSERT_TRUE(store.ForceSaveToDisk());
    EXPECT_EQ(OnDisk("PLAYER_SAVE"), R"({"_breakPower":1,"_gearPower":5,"_unlocked":[7]})");
}

TEST_F(SaveChangeMarksTest, AMarkedRecordGoesOutWithAFlushOfThePreferencesAlone) {
    Save& store = Save::Instance();
    ASSERT_TRUE(store.ForceSaveToDisk());
    store.GetData<MarkingRecord>()->SetValue(3);
    EXPECT_EQ(Serialised([] { ASSERT_TRUE(Preferences::Flush()); }), 1u) << "only the marked record";
    // As a kill would: what was not flushed is gone.
    Preferences::DiscardPendingForTests();
    EXPECT_EQ(OnDisk("MARKING"), R"({"_value":3})");
    EXPECT_EQ(Serialised([] { ASSERT_TRUE(Preferences::Flush()); }), 0u);
}

TEST_F(SaveChangeMarksTest, AMarkMadeWhileSavingIsDisabledIsKeptUntilSavingIsBack) {
    Save& store = Save::Instance();
    ASSERT_TRUE(store.ForceSaveToDisk());
    Save::savingDisabled = true;
    store.GetData<MarkingRecord>()->SetValue(9);
    store.SaveData<MarkingRecord>();
    ASSERT_TRUE(Preferences::Flush());
    EXPECT_EQ(OnDisk("MARKING"), "{}");
    Save::savingDisabled = false;
    ASSERT_TRUE(store.ForceSaveToDisk());
    EXPECT_EQ(OnDisk("MARKING"), R"({"_value":9})");
}

TEST_F(SaveChangeMarksTest, ARecordGivenANewDataObjectIsWrittenAtTheNextFlush) {
    Save& store = Save::Instance();
    ASSERT_TRUE(store.ForceSaveToDisk());
    auto replacement = std::make_unique<MarkingRecord>();
    // Its mark lands on the record of the object held now, and that flush spends it.
    replacement->SetValue(11);
    ASSERT_TRUE(store.ForceSaveToDisk());
    ASSERT_TRUE(store.SwitchData(std::move(replacement)));
    ASSERT_TRUE(store.ForceSaveToDisk());
    EXPECT_EQ(OnDisk("MARKING"), R"({"_value":11})");
}

TEST_F(SaveChangeMarksTest, ARecordReadFromTheStoreIsWrittenAgainOnlyAfterAChange) {
    {
        Save& first = Save::Instance();
        first.GetData<MarkingRecord>()->SetValue(4);
        ASSERT_TRUE(first.ForceSaveToDisk());
    }
    Save::ResetSave();
    Save& second = Save::Instance();
    EXPECT_EQ(second.GetData<MarkingRecord>()->Value(), 4);
    const int writes = disk_->writesOf("MARKING");
    ASSERT_TRUE(second.ForceSaveToDisk());
    ASSERT_TRUE(second.ForceSaveToDisk());
    EXPECT_EQ(disk_->writesOf("MARKING"), writes) << "the text read is the text that would be written";
    second.GetData<MarkingRecord>()->SetValue(5);
    ASSERT_TRUE(second.ForceSaveToDisk());
    EXPECT_EQ(disk_->writesOf("MARKING"), writes + 1);
}

// Only changes go out with another module's flush: a record that was merely loaded is not put back over a text that
// module set under its key.
TEST_F(SaveChangeMarksTest, AFlushByOtherCodeLeavesATextItSetUnderAnUnchangedRecordsKey) {
    Save& store = Save::Instance();
    ASSERT_NE(store.GetData<MarkingRecord>(), nullptr);
    Preferences::SetString("MARKING", R"({"_value":8})");
    Preferences::SetString("PLAYER_SAVE", R"({"_gearPower":2})");
    EXPECT_EQ(Serialised([] { ASSERT_TRUE(Preferences::Flush()); }), 0u);
    EXPECT_EQ(OnDisk("MARKING"), R"({"_value":8})");
    EXPECT_EQ(OnDisk("PLAYER_SAVE"), R"({"_gearPower":2})");
}

}  // namespace
}  // namespace vexa::test
