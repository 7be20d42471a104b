/*
 * Tests the identifier kept in a small file of the data folder. The first Get makes and stores it,
 * and later calls return the stored one, whatever happens to the preferences beside it. A file
 * with unusable contents is replaced with a warning, whereas one that cannot be read or written is
 * an error.
 */
#include "engine/prefs/DeviceId.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "tests/engine/prefs/TempFolder.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::DeviceId;
using engine::LogType;
using std::string;

using DeviceIdTest = vexa::test::EngineFixture;

TEST_F(DeviceIdTest, IsMadeOnFirstUseAndThenStaysTheSame) {
    vexa::test::TempFolder folder;
    auto first = DeviceId::Get(folder.path());
    ASSERT_TRUE(first) << first.error().message;
    EXPECT_TRUE(DeviceId::IsWellFormed(*first)) << *first;
    EXPECT_EQ(engine::ReadFile(folder / DeviceId::kFileName).value(), *first + "\n");
    EXPECT_EQ(DeviceId::Get(folder.path()).value(), *first);
    EXPECT_EQ(CountLogged(LogType::Warning), 0);

    vexa::test::TempFolder other;
    // A second folder gets a different id, so the id belongs to the folder and is not worked out
    // from the machine.
    EXPECT_NE(DeviceId::Get(other.path()).value(), *first);
}

TEST_F(DeviceIdTest, SurvivesClearingThePreferences) {
    vexa::test::TempFolder folder;
    const auto prefsFile = folder / engine::SqlitePreferenceStore::kFileName;
    ASSERT_TRUE(engine::Preferences::Open(std::make_unique<engine::SqlitePreferenceStore>(prefsFile)));
    engine::Preferences::SetString("player", "x");
    const string id = DeviceId::Get(folder.path()).value();

    engine::Preferences::DeleteAll();
    ASSERT_TRUE(engine::Preferences::Flush());
    engine::ProcessState::ResetAll();
    // Even with the preference file gone, the id must come back from its own file in the same
    // folder.
    std::filesystem::remove(prefsFile);
    EXPECT_EQ(DeviceId::Get(folder.path()).value(), id);
}

TEST_F(DeviceIdTest, AMalformedFileGetsANewIdAndIsLogged) {
    const string good = "0123456789abcdef0123456789abcdef";
    struct Case {
        string contents;
        bool kept;
    };
    // A valid id is 32 lowercase hex digits, with one line ending allowed after it. 31 or 33
    // digits, capitals, a leading space or a second id on a later line make the file malformed.
    const std::vector<Case> cases = {
        {good + "\n", true},     {good, true},
        {good + "\r\n", true},   {"", false},
        {"not an id", false},    {"0123456789ABCDEF0123456789ABCDEF", false},
        {good.substr(1), false}, {good + "0", false},
        {" " + good, false},     {good + "\n\n" + good, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("contents: '" + c.contents + "'");
        vexa::test::TempFolder folder;
        const auto file = folder / DeviceId::kFileName;
        ASSERT_TRUE(engine::WriteFileAtomic(file, c.contents));
        // Cleared in each round, so the warning count below belongs to this row alone.
        ClearLog();

        const string id = DeviceId::Get(folder.path()).value();
        EXPECT_TRUE(DeviceId::IsWellFormed(id)) << id;
        if (c.kept) {
            EXPECT_EQ(id, good);
            EXPECT_EQ(CountLogged(LogType::Warning), 0);
        } else {
            EXPECT_NE(id, good);
            EXPECT_EQ(CountLogged(LogType::Warning), 1);
            EXPECT_EQ(engine::ReadFile(file).value(), id + "\n");
            // A second Get shows that the replacement was stored and not made up for one call.
            EXPECT_EQ(DeviceId::Get(folder.path()).value(), id);
        }
    }
}

TEST_F(DeviceIdTest, AnIdThatCannotBeReadOrKeptIsAnError) {
    vexa::test::TempFolder folder;
    std::filesystem::create_directory(folder / DeviceId::kFileName);  // in the way, and unreadable as a file
    auto blocked = DeviceId::Get(folder.path());
    ASSERT_FALSE(blocked);
    EXPECT_NE(blocked.error().message.find((folder / DeviceId::kFileName).string()), string::npos);
    // The folder in the way must survive: replacing is for malformed files, not for whatever bears
    // the name.
    EXPECT_TRUE(std::filesystem::is_directory(folder / DeviceId::kFileName));

    auto missing = DeviceId::Get(folder / "missing");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().message.find("missing"), string::npos) << missing.error().message;
}

}  // namespace
