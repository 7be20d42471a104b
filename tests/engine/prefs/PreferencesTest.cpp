/*
 * Drives the static Preferences calls and compares what they return with what a memory store
 * behind them holds. Sets and deletes show in reads at once but stay pending, and Flush is what
 * hands them to the store; Open replaces the values with those the store loads. The state belongs
 * to the process, not to an object, so tests count on the fixture for a fresh start: some expect a
 * flush count of 0 or the location "memory" without resetting anything first.
 */
#include "engine/prefs/Preferences.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::LogType;
using engine::MemoryPreferenceStore;
using engine::PreferenceMap;
using engine::Preferences;

using PreferencesTest = vexa::test::EngineFixture;

// Hands a memory store to the preferences and keeps a pointer to look inside it.
MemoryPreferenceStore* OpenMemory(PreferenceMap entries = {}) {
    auto store = std::make_unique<MemoryPreferenceStore>(std::move(entries));
    // Taken before the move, which leaves `store` null. The preferences own the object from then
    // on, so the pointer is good only while they keep this store.
    MemoryPreferenceStore* raw = store.get();
    EXPECT_TRUE(Preferences::Open(std::move(store)));
    return raw;
}

enum class Kind { Int, Float, String };

// The three values differ from the defaults the test below asks with (-1, -1.0f and "none"), so a
// value found cannot be mistaken for a default handed back.
void SetAs(Kind kind, const char* key) {
    switch (kind) {
        case Kind::Int:
            Preferences::SetInt(key, 7);
            break;
        case Kind::Float:
            Preferences::SetFloat(key, 2.5f);
            break;
        case Kind::String:
            Preferences::SetString(key, "text");
            break;
    }
}

TEST_F(PreferencesTest, AKeyIsReadOnlyAsTheTypeItWasLastSetWith) {
    const Kind kinds[] = {Kind::Int, Kind::Float, Kind::String};
    for (Kind first : kinds) {
        for (Kind last : kinds) {
            SCOPED_TRACE(testing::Message() << "set as " << int(first) << " then as " << int(last));
            // Without this, a "k" left by the pair before could answer for the current one. Set as
            // Int and then as Float, GetInt must give -1, GetFloat 2.5 and GetString "none".
            Preferences::DeleteAll();
            SetAs(first, "k");
            SetAs(last, "k");
            EXPECT_TRUE(Preferences::HasKey("k"));
            EXPECT_EQ(Preferences::GetInt("k", -1), last == Kind::Int ? 7 : -1);
            EXPECT_EQ(Preferences::GetFloat("k", -1.0f), last == Kind::Float ? 2.5f : -1.0f);
            EXPECT_EQ(Preferences::GetString("k", "none"), last == Kind::String ? "text" : "none");
        }
    }
}

TEST_F(PreferencesTest, MissingKeysGiveTheDefault) {
    Preferences::SetInt("present", 1);
    EXPECT_FALSE(Preferences::HasKey("absent"));
    EXPECT_EQ(Preferences::GetString("absent"), "");
    EXPECT_EQ(Preferences::GetString("absent", "fallback"), "fallback");
    EXPECT_EQ(Preferences::GetInt("absent"), 0);
    EXPECT_EQ(Preferences::GetInt("absent", 42), 42);
    EXPECT_EQ(Preferences::GetFloat("absent"), 0.0f);
    EXPECT_EQ(Preferences::GetFloat("absent", 1.5f), 1.5f);

    // The delete is still pending here, with no flush made, yet reads already treat the key as
    // missing.
    Preferences::DeleteKey("present");
    EXPECT_FALSE(Preferences::HasKey("present"));
    EXPECT_EQ(Preferences::GetInt("present", 9), 9);
}

TEST_F(PreferencesTest, WorksInMemoryBeforeAStoreIsOpened) {
    EXPECT_EQ(Preferences::location(), "memory");
    Preferences::SetString("name", "Ada");
    EXPECT_EQ(Preferences::GetString("name"), "Ada");
    EXPECT_TRUE(Preferences::Flush());
    EXPECT_EQ(Preferences::flushCount(), 1);
    EXPECT_FALSE(Preferences::hasPendingChanges());
    EXPECT_EQ(Preferences::GetString("name"), "Ada");
}

TEST_F(PreferencesTest, WritesReachTheStoreOnlyOnFlush) {
    MemoryPreferenceStore* store = OpenMemory();
    Preferences::SetInt("coins", 10);
    Preferences::SetString("skin", "red");
    // Frames going by must not flush on their own, which the zero apply count below confirms.
    Frames(120);

    EXPECT_EQ(store->applyCount(), 0);
    EXPECT_TRUE(store->entries().empty());
    EXPECT_TRUE(Preferences::hasPendingChanges());

    ASSERT_TRUE(Preferences::Flush());
    EXPECT_EQ(store->applyCount(), 1);
    EXPECT_EQ(store->entries(), (PreferenceMap{{"coins", 10}, {"skin", std::string("red")}}));
    EXPECT_FALSE(Preferences::hasPendingChanges());
}

// A record's text taken over by the preferences: a shorter text after a long one leaves nothing of the long one in the
// value or in what the store is given, and the length is that of the string held.
TEST_F(PreferencesTest, ATextTakenOverReplacesTheLastOneWholeInTheValuesAndTheStore) {
    MemoryPreferenceStore* store = OpenMemory();
    Preferences::SetStringMoved("record", std::string(100'000, 'x'));
    // Flushing here puts the long text in the store, so the second flush has something to replace
    // there and not just in memory.
    ASSERT_TRUE(Preferences::Flush());
    EXPECT_EQ(Preferences::StringLength("record"), 100'000u);

    std::string shorter = "{\"short\":true}";
    Preferences::SetStringMoved("record", std::move(shorter));
    EXPECT_EQ(Preferences::GetString("record"), "{\"short\":true}");
    EXPECT_EQ(Preferences::StringLength("record"), 14u);
    EXPECT_TRUE(Preferences::HoldsString("record", "{\"short\":true}"));
    ASSERT_TRUE(Preferences::Flush());
    EXPECT_EQ(store->entries().at("record"), engine::PreferenceValue(std::string("{\"short\":true}")));

    Preferences::SetInt("count", 3);
    // A key holding an int and a key not set both give length 0, so a length of 0 does not tell
    // whether the key exists.
    EXPECT_EQ(Preferences::StringLength("count"), 0u);
    EXPECT_EQ(Preferences::StringLength("absent"), 0u);
    Preferences::SetStringMoved("count", std::string("now a text"));
    EXPECT_EQ(Preferences::GetInt("count", -1), -1);
    EXPECT_EQ(Preferences::GetString("count"), "now a text");
}

TEST_F(PreferencesTest, FlushCountCountsOnlySuccessfulFlushes) {
    MemoryPreferenceStore* store = OpenMemory();
    EXPECT_EQ(Preferences::flushCount(), 0);

    EXPECT_TRUE(Preferences::Flush());  // nothing to write still counts: callers ask for a flush, not for a write
    EXPECT_EQ(Preferences::flushCount(), 1);
    EXPECT_EQ(store->applyCount(), 0);

    Preferences::SetInt("a", 1);
    // Refuses the next two applies: the count stays at 1 through both failed flushes, then the
    // third writes "a" and makes it 2.
    store->FailNextApplies(2);
    EXPECT_FALSE(Preferences::Flush());
    EXPECT_FALSE(Preferences::Flush());
    EXPECT_EQ(Preferences::flushCount(), 1);

    EXPECT_TRUE(Preferences::Flush());
    EXPECT_EQ(Preferences::flushCount(), 2);

    // Resetting the process state takes the preferences back to the unopened memory state, so
    // `store` is not touched after this.
    engine::ProcessState::ResetAll();
    EXPECT_EQ(Preferences::flushCount(), 0);
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_EQ(Preferences::location(), "memory");
}

TEST_F(PreferencesTest, AFailedFlushKeepsItsChangesForTheNextOne) {
    MemoryPreferenceStore* store = OpenMemory({{"kept", 1}, {"gone", 2}});
    Preferences::SetInt("kept", 3);
    Preferences::DeleteKey("gone");
    store->FailNextApplies();

    auto flushed = Preferences::Flush();
    ASSERT_FALSE(flushed);
    EXPECT_NE(flushed.error().message.find("memory"), std::string::npos) << flushed.error().message;
    EXPECT_EQ(CountLogged(LogType::Error), 1);
    // The store and the preferences differ until the retry: the store still has 1 and "gone",
    // while reads already give 3.
    EXPECT_EQ(store->entries(), (PreferenceMap{{"kept", 1}, {"gone", 2}}));
    EXPECT_EQ(Preferences::GetInt("kept"), 3);
    EXPECT_TRUE(Preferences::hasPendingChanges());

    Preferences::SetString("later", "x");
    ASSERT_TRUE(Preferences::Flush());
    // One flush delivers the change made after the failure together with those the failed one
    // kept: "kept" set, "gone" deleted, "later" added.
    EXPECT_EQ(store->entries(), (PreferenceMap{{"kept", 3}, {"later", std::string("x")}}));
    EXPECT_EQ(CountLogged(LogType::Error), 1);
}

TEST_F(PreferencesTest, OpenLoadsEveryEntryAndDropsWhatWasNeverFlushed) {
    Preferences::SetInt("early", 1);
    Preferences::DeleteAll();
    MemoryPreferenceStore* store = OpenMemory({{"level", 4}, {"volume", 0.5f}, {"name", std::string("Bo")}});

    // Opening over unflushed changes is logged once as a warning, since those changes are lost.
    EXPECT_EQ(CountLogged(LogType::Warning), 1);
    EXPECT_FALSE(Preferences::HasKey("early"));
    EXPECT_EQ(Preferences::GetInt("level"), 4);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.5f);
    EXPECT_EQ(Preferences::GetString("name"), "Bo");
    EXPECT_FALSE(Preferences::hasPendingChanges());

    // The DeleteAll made before the open must not reach the new store.
    ASSERT_TRUE(Preferences::Flush());
    EXPECT_EQ(store->entries().size(), 3u);
}

TEST_F(PreferencesTest, AStoreThatCannotBeReadStartsEmptyAndStillTakesFlushes) {
    auto store = std::make_unique<MemoryPreferenceStore>(PreferenceMap{{"old", 1}});
    MemoryPreferenceStore* raw = store.get();
    raw->FailNextLoad();

    auto opened = Preferences::Open(std::move(store));
    ASSERT_FALSE(opened);
    EXPECT_EQ(CountLogged(LogType::Error), 1);
    EXPECT_FALSE(Preferences::HasKey("old"));

    Preferences::SetInt("new", 2);
    ASSERT_TRUE(Preferences::Flush());
    // "old" was not seen by the preferences but survives, because a flush hands over only the
    // changes, not the whole set of values.
    EXPECT_EQ(raw->entries(), (PreferenceMap{{"old", 1}, {"new", 2}}));
}

TEST_F(PreferencesTest, DiscardingPendingChangesReturnsToTheLastFlush) {
    OpenMemory({{"coins", 5}});
    Preferences::SetInt("coins", 50);
    Preferences::SetInt("gems", 1);
    // "coins" goes from 50 back to 5, the value loaded at opening, and "gems", which the store has
    // not held, disappears.
    Preferences::DiscardPendingForTests();
    EXPECT_EQ(Preferences::GetInt("coins"), 5);
    EXPECT_FALSE(Preferences::HasKey("gems"));
    EXPECT_FALSE(Preferences::hasPendingChanges());
}

}  // namespace
