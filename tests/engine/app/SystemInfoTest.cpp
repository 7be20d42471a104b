/*
 * Covers the device facts the engine reports: memory size, graphics chip and a device id. The
 * memory parser is tested on plain text, apart from the machine it runs on. Values set by hand
 * override the reported ones until a reset, and the id is kept in a file in the data folder, so it
 * outlasts a reset.
 */
#include "engine/app/SystemInfo.h"

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/app/Application.h"
#include "engine/prefs/DeviceId.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::SystemInfo;

class SystemInfoTest : public vexa::test::EngineFixture {};

struct MemInfoCase {
    const char* name;
    const char* text;
    // Empty when the text gives no usable total, which differs from a total of 0.
    std::optional<int> megabytes;
};

TEST_F(SystemInfoTest, ReadsTheTotalFromAMemInfoText) {
    // Kilobytes are divided by 1024 and rounded down: 16318436 kB is 15935.97 MB and gives 15935,
    // and 1023 kB gives 0. A total too large for an int is capped at 2147483647. A missing unit
    // counts as kB, but any other unit refuses the line.
    const MemInfoCase cases[] = {
        {"first line", "MemTotal:       16318436 kB\nMemFree:         1234567 kB\n", 15935},
        {"later line", "MemFree:  1 kB\nMemAvailable: 2 kB\nMemTotal: 4194304 kB\n", 4096},
        {"no final newline", "MemTotal: 2097152 kB", 2048},
        {"carriage returns", "MemTotal: 1048576 kB\r\nMemFree: 1 kB\r\n", 1024},
        {"no unit", "MemTotal: 3145728", 3072},
        {"under a megabyte", "MemTotal: 1023 kB\n", 0},
        {"larger than an int in megabytes", "MemTotal: 9999999999999999 kB\n", 2147483647},
        {"no total", "MemFree: 1048576 kB\n", std::nullopt},
        {"not a number", "MemTotal: lots kB\n", std::nullopt},
        {"negative", "MemTotal: -5 kB\n", std::nullopt},
        {"another unit", "MemTotal: 4096 MB\n", std::nullopt},
        {"a longer key", "MemTotalX: 4096 kB\n", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const MemInfoCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SystemInfo::ParseMemInfo(c.text), c.megabytes);
    }
}

TEST_F(SystemInfoTest, TheDeviceReportsMemoryAndAStandInGraphicsChip) {
    EXPECT_GT(SystemInfo::systemMemorySize(), 0);
    EXPECT_EQ(SystemInfo::graphicsMemorySize(), SystemInfo::kDefaultGraphicsMemoryMB);
    EXPECT_EQ(SystemInfo::graphicsDeviceName(), SystemInfo::kDefaultGraphicsDeviceName);
}

TEST_F(SystemInfoTest, SetValuesWinUntilResetAndNegativeSizesAreRefused) {
    // Taken before anything is set, as the value the reset has to bring back.
    const int measured = SystemInfo::systemMemorySize();
    SystemInfo::SetSystemMemorySize(3000);
    SystemInfo::SetGraphicsMemorySize(512);
    SystemInfo::SetGraphicsDeviceName("Adreno (TM) 308");
    // Refused sizes leave the earlier 3000 and 512 standing.
    SystemInfo::SetSystemMemorySize(-1);
    SystemInfo::SetGraphicsMemorySize(-1);
    EXPECT_EQ(SystemInfo::systemMemorySize(), 3000);
    EXPECT_EQ(SystemInfo::graphicsMemorySize(), 512);
    EXPECT_EQ(SystemInfo::graphicsDeviceName(), "Adreno (TM) 308");

    SystemInfo::ResetForTests();
    EXPECT_EQ(SystemInfo::systemMemorySize(), measured);
    EXPECT_EQ(SystemInfo::graphicsMemorySize(), SystemInfo::kDefaultGraphicsMemoryMB);
    EXPECT_EQ(SystemInfo::graphicsDeviceName(), SystemInfo::kDefaultGraphicsDeviceName);
}

}  // namespace

namespace {

TEST_F(SystemInfoTest, TheDeviceIdIsMadeInTheDataFolderOnFirstUseAndKeptAcrossRuns) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vexa-device-id-" + std::to_string(::getpid()));
    // A folder left by an earlier process with the same id would already hold an id file and spoil
    // the first-use check.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::Application::SetDataPath(folder);
    EXPECT_FALSE(std::filesystem::exists(folder / engine::DeviceId::kFileName));

    const std::string id = SystemInfo::deviceUniqueIdentifier();
    EXPECT_TRUE(engine::DeviceId::IsWellFormed(id)) << id;
    EXPECT_TRUE(std::filesystem::exists(folder / engine::DeviceId::kFileName));

    SystemInfo::ResetForTests();  // the next start of the game
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);

    // A folder that cannot hold the file hands out no id rather than one that changes every start.
    SystemInfo::ResetForTests();
    // The id file is a regular file, so no folder can exist below it and writing there fails
    // whatever the user's rights.
    engine::Application::SetDataPath(folder / engine::DeviceId::kFileName / "below-a-file");
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), "");
    EXPECT_EQ(CountLogged(engine::LogType::Error), 1);
    std::filesystem::remove_all(folder);
}

}  // namespace
