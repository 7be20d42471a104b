/*
 * Checks how a record becomes text and is read back: the compact stored form, the full form, what
 * each load variant gives for a key that holds nothing, and how failures are reported. Texts go
 * into the preferences under a key and come back through the load calls, which return a result
 * that has to be tested before its object is used. A save ends at the preferences; writing them
 * out is a separate step.
 */
#include "framework/save/PersistentData.h"

#include <memory>
#include <string>

#include "engine/prefs/Preferences.h"
#include "tests/framework/save/SaveTestRecords.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

using PersistentDataSaveTest = EngineFixture;

// Sets all three members, so the constructor's own values (break power 1, a list with 7) do not
// leak into a case.
PlayerSaveStandIn Player(int breakPower, int gearPower, std::vector<int> unlocked) {
    PlayerSaveStandIn p;
    p._breakPower = breakPower;
    p._gearPower = gearPower;
    p._unlocked = std::move(unlocked);
    return p;
}

TEST_F(PersistentDataSaveTest, TheStoredFormIsCompactSortedAndLeavesDefaultsOut) {
    struct Case {
        PlayerSaveStandIn value;
        const char* stored;
    };
    // A default is the type's zero, not the constructor's value: _breakPower 1 is written although
    // the constructor sets it too, while _gearPower 0 is dropped.
    const Case cases[] = {
        {Player(1, 0, {7}), R"({"_breakPower":1,"_unlocked":[7]})"},
        // An empty list is a value, not null: it is written.
        {Player(0, 0, {}), R"({"_unlocked":[]})"},
        {Player(2, 5, {1, 2}), R"({"_breakPower":2,"_gearPower":5,"_unlocked":[1,2]})"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PersistentData::Serialize(c.value).value(), c.stored);
        PersistentData::SetString("PLAYER_SAVE", c.stored);
        // Reading has to undo the omission: in the second row _breakPower is absent and comes back
        // as 0, not as the constructor's 1.
        auto read = PersistentData::LoadJsonData<PlayerSaveStandIn>("PLAYER_SAVE");
        ASSERT_TRUE(read) << c.stored;
        EXPECT_EQ((*read)->_breakPower, c.value._breakPower) << c.stored;
        EXPECT_EQ((*read)->_gearPower, c.value._gearPower) << c.stored;
        EXPECT_EQ((*read)->_unlocked, c.value._unlocked) << c.stored;
    }
}

TEST_F(PersistentDataSaveTest, OtherSettingsWriteTheFullForm) {
    SerializerSettings full;
    full.form = engine::JsonForm::Full;
    EXPECT_EQ(PersistentData::Serialize(Player(1, 0, {}), full).value(),
              R"({"_breakPower":1,"_gearPower":0,"_unlocked":[]})");
    // Compares addresses: both calls have to hand out the same settings object, not a copy each.
    EXPECT_EQ(&PersistentData::GetSerializerSettings(), &PersistentData::GetSerializerSettings());
}

TEST_F(PersistentDataSaveTest, AnAbsentKeyReadsByTheVariant) {
    const engine::TypeInfo& type = *engine::TypeRegistry::Find<PlayerSaveStandIn>();

    auto byType = PersistentData::LoadJsonData("PLAYER_SAVE", type);
    // Success does not promise an object here: an absent key is no error, but the pointer inside
    // the result is null.
    ASSERT_TRUE(byType);
    EXPECT_EQ(*byType, nullptr);

    // The generic form makes a new object: constructor values.
    auto generic = PersistentData::LoadJsonData<PlayerSaveStandIn>("PLAYER_SAVE");
    ASSERT_TRUE(generic);
    EXPECT_EQ((*generic)->_breakPower, 1);

    // Without default the absent text is "{}": every member at its type default.
    auto withoutDefault = PersistentData::LoadJsonDataWithoutDefault<PlayerSaveStandIn>("PLAYER_SAVE");
    ASSERT_TRUE(withoutDefault);
    EXPECT_EQ((*withoutDefault)->_breakPower, 0);
    EXPECT_TRUE((*withoutDefault)->_unlocked.empty());
    auto withoutDefaultByType = PersistentData::LoadJsonDataWithoutDefault("PLAYER_SAVE", type);
    ASSERT_TRUE(withoutDefaultByType);
    EXPECT_EQ(static_cast<PlayerSaveStandIn*>(withoutDefaultByType->get())->_breakPower, 0);
}

TEST_F(PersistentDataSaveTest, FailuresAreErrorsAndStoreNothing) {
    auto bad = PersistentData::Deserialize<PlayerSaveStandIn>(R"({"_unlocked":[1,"x"]})");
    ASSERT_FALSE(bad);
    // The message gives the path down to the element, counted from 0, so [1] is the "x" and not
    // the number 1.
    EXPECT_NE(bad.error().message.find("_unlocked[1]"), std::string::npos) << bad.error().message;

    PersistentData::SetString("PLAYER_SAVE", "{oops");
    // Text that is there but cannot be parsed is an error, unlike the absent key, which loads as
    // null.
    EXPECT_FALSE(PersistentData::LoadJsonData("PLAYER_SAVE", *engine::TypeRegistry::Find<PlayerSaveStandIn>()));

    UnregisteredRecord unregistered;
    auto saved = PersistentData::SaveJsonData(unregistered, "ANY_SAVE");
    ASSERT_FALSE(saved);
    EXPECT_NE(saved.error().message.find("not registered"), std::string::npos);
    // The failure comes before anything is stored, so no key is left behind.
    EXPECT_FALSE(PersistentData::HasKey("ANY_SAVE"));
}

TEST_F(PersistentDataSaveTest, SaveJsonDataStoresTheStoredForm) {
    ASSERT_TRUE(PersistentData::SaveJsonData(Player(3, 0, {}), "PLAYER_SAVE"));
    EXPECT_EQ(engine::Preferences::GetString("PLAYER_SAVE"), R"({"_breakPower":3,"_unlocked":[]})");
    // The text waits in the preferences until a flush, and saving does not start one.
    EXPECT_TRUE(engine::Preferences::hasPendingChanges());
    EXPECT_EQ(engine::Preferences::flushCount(), 0);
}

}  // namespace
}  // namespace vexa::test
