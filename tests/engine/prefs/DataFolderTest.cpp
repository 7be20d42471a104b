/*
 * Tests how the data folder is chosen: the command-line value first, then VEXA_DATA_DIR,
 * XDG_DATA_HOME and HOME. Most tests pass a made-up environment, so the machine's own variables
 * have no say; the last one changes the real environment and puts it back. Resolve is expected to
 * return a folder that exists, or an error that helps the player.
 */
#include "engine/prefs/DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/engine/prefs/TempFolder.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::DataFolder;
using std::string;

using DataFolderTest = vexa::test::EngineFixture;

// The map moves into the returned function, which can thus outlive this call. A missing name gives
// nullopt and an empty value gives an empty string, a difference the rows on empty variables
// depend on.
DataFolder::Environment FakeEnvironment(std::map<string, string> values) {
    return [values = std::move(values)](const char* name) -> std::optional<string> {
        auto it = values.find(name);
        return it == values.end() ? std::nullopt : std::optional<string>(it->second);
    };
}

TEST_F(DataFolderTest, TheFirstGivenSourceWinsAndTheFolderIsCreated) {
    vexa::test::TempFolder base;
    const string b = base.path().string();
    struct Case {
        const char* name;
        string dataDir;
        std::map<string, string> environment;
        string expected;  // under the base folder; empty when there is no folder to find
    };
    const std::vector<Case> cases = {
        {"--data-dir over everything",
         b + "/flag",
         {{"VEXA_DATA_DIR", b + "/env"}, {"XDG_DATA_HOME", b + "/xdg"}, {"HOME", b + "/home"}},
         "flag"},
        {"VEXA_DATA_DIR next",
         "",
         {{"VEXA_DATA_DIR", b + "/env"}, {"XDG_DATA_HOME", b + "/xdg"}, {"HOME", b + "/home"}},
         "env"},
        {"XDG_DATA_HOME next", "", {{"XDG_DATA_HOME", b + "/xdg"}, {"HOME", b + "/home"}}, "xdg/vexa"},
        {"HOME last", "", {{"HOME", b + "/home"}}, "home/.local/share/vexa"},
        {"empty VEXA_DATA_DIR is unset", "", {{"VEXA_DATA_DIR", ""}, {"XDG_DATA_HOME", b + "/xdg"}}, "xdg/vexa"},
        {"empty XDG_DATA_HOME is unset", "", {{"XDG_DATA_HOME", ""}, {"HOME", b + "/home"}}, "home/.local/share/vexa"},
        {"relative XDG_DATA_HOME is ignored",
         "",
         {{"XDG_DATA_HOME", "rel/xdg"}, {"HOME", b + "/home"}},
         "home/.local/share/vexa"},
        {"trailing slashes and dots", b + "/flag/./", {}, "flag"},
        {"nothing set", "", {}, ""},
        {"only empty values", "", {{"VEXA_DATA_DIR", ""}, {"XDG_DATA_HOME", ""}, {"HOME", ""}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto folder = DataFolder::Resolve(c.dataDir, FakeEnvironment(c.environment));
        // With no source left the error must mention --data-dir, the option that gets the player
        // going.
        if (c.expected.empty()) {
            ASSERT_FALSE(folder);
            EXPECT_NE(folder.error().message.find("--data-dir"), string::npos) << folder.error().message;
            continue;
        }
        ASSERT_TRUE(folder) << folder.error().message;
        // The comparison works on the text of the path and does not tidy it, so "/flag/./" passes
        // only if Resolve has already reduced it to "flag".
        EXPECT_EQ(folder->lexically_relative(base.path()).string(), c.expected);
        EXPECT_TRUE(std::filesystem::is_directory(*folder));
    }
}

TEST_F(DataFolderTest, RelativePathsAreTakenFromTheWorkingFolder) {
    auto environment = FakeEnvironment({{"VEXA_DATA_DIR", "saves/env"}});
    // A relative path is accepted from the option and from VEXA_DATA_DIR, unlike one in
    // XDG_DATA_HOME, which is passed over.
    EXPECT_EQ(DataFolder::Choose("saves/flag", environment).value(), std::filesystem::current_path() / "saves/flag");
    EXPECT_EQ(DataFolder::Choose("", environment).value(), std::filesystem::current_path() / "saves/env");
}

TEST_F(DataFolderTest, AFileInTheWayIsReportedByPath) {
    vexa::test::TempFolder base;
    const auto blocker = base / "taken";
    { std::ofstream(blocker) << "x"; }
    // The stream above closed with its block, so the blocking file is on disk before this call.
    auto folder = DataFolder::Resolve(blocker.string(), FakeEnvironment({}));
    ASSERT_FALSE(folder);
    EXPECT_NE(folder.error().message.find(blocker.string()), string::npos) << folder.error().message;
}

TEST_F(DataFolderTest, ReadsTheProcessEnvironmentByDefault) {
    vexa::test::TempFolder base;
    const char* previous = std::getenv("VEXA_DATA_DIR");
    // Copied, because the pointer from getenv may no longer be valid once setenv has run.
    const std::optional<string> saved = previous ? std::optional<string>(previous) : std::nullopt;
    ::setenv("VEXA_DATA_DIR", (base / "from-env").c_str(), 1);
    auto folder = DataFolder::Resolve("");
    // Restored before the assertions: a failed ASSERT leaves the test at once and would let the
    // changed variable reach later tests. A variable that was not set is removed rather than set
    // to empty.
    if (saved) {
        ::setenv("VEXA_DATA_DIR", saved->c_str(), 1);
    } else {
        ::unsetenv("VEXA_DATA_DIR");
    }
    ASSERT_TRUE(folder) << folder.error().message;
    EXPECT_EQ(*folder, base / "from-env");
}

}  // namespace
