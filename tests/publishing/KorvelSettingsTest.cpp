/*
 * Checks how KorvelManager mirrors twelve preferences into a JSON settings file and brings them
 * back. SaveSettings flushes the preferences and then rewrites the file; LoadSettings copies the
 * file into the preferences only while no device id is stored there. The fixture points the data
 * path at a temporary folder, so each test works on its own file, and plants or reads its text
 * directly. Files that cannot be used and failed writes must leave an error in the log and the
 * earlier state untouched.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/Preferences.h"
#include "publishing/KorvelManager.h"
#include "publishing/KorvelPrefKeys.h"
#include "tests/engine/prefs/TempFolder.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Preferences;
using vexa::KorvelManager;
using Keys = vexa::KorvelPrefKeys;

class KorvelSettingsTest : public vexa::test::EngineFixture {
protected:
    // Order matters: the data path has to name the temporary folder before SetSettingsPath runs,
    // so that the settings file ends up inside it.
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Application::SetDataPath(folder_.path());
        KorvelManager::SetSettingsPath();
    }

    // Every value differs from what an unset preference returns, so a field lost on the way is
    // noticed. The quotes inside the source string exercise JSON escaping in both directions.
    static void SetAllTwelve() {
        Preferences::SetString(Keys::DeviceId, "device-1");
        Preferences::SetString(Keys::Source, "Organic \"quoted\"");
        Preferences::SetString(Keys::Campaign, "summer");
        Preferences::SetString(Keys::Creative, "video");
        Preferences::SetString(Keys::Tracker, "trk");
        Preferences::SetString(Keys::ExternalDeviceId, "ext");
        Preferences::SetString(Keys::SourceAppId, "app");
        Preferences::SetFloat(Keys::OfflineTime, 42.5f);
        Preferences::SetInt(Keys::Level, 7);
        Preferences::SetInt(Keys::Stage, 3);
        Preferences::SetInt(Keys::TrackingPopupShown, 1);
        Preferences::SetInt(Keys::RegisteredSKAD, 1);
    }

    // The marker text takes the place of a file that could not be read, so a comparison fails with
    // a visible reason instead of matching an empty file.
    std::string FileText() const { return engine::ReadFile(KorvelManager::korvelSavePath()).value_or("<none>"); }
    void WriteFile(const std::string& text) const {
        ASSERT_TRUE(engine::WriteFileAtomic(KorvelManager::korvelSavePath(), text).has_value());
    }

    vexa::test::TempFolder folder_;
};

TEST_F(KorvelSettingsTest, AfterEveryPreferenceIsDeletedTheNextStartRestoresAllTwelveValues) {
    SetAllTwelve();
    KorvelManager::SaveSettings();
    // Leaves the state where the preferences are gone but the settings file remains. Removing the
    // device id along with the rest is what allows LoadSettings to use the file.
    Preferences::DeleteAll();
    ASSERT_TRUE(Preferences::Flush().has_value());

    KorvelManager::LoadSettings();
    EXPECT_EQ(Preferences::GetString(Keys::DeviceId), "device-1");
    EXPECT_EQ(Preferences::GetString(Keys::Source), "Organic \"quoted\"");
    EXPECT_EQ(Preferences::GetString(Keys::Campaign), "summer");
    EXPECT_EQ(Preferences::GetString(Keys::Creative), "video");
    EXPECT_EQ(Preferences::GetString(Keys::Tracker), "trk");
    EXPECT_EQ(Preferences::GetString(Keys::ExternalDeviceId), "ext");
    EXPECT_EQ(Preferences::GetString(Keys::SourceAppId), "app");
    EXPECT_FLOAT_EQ(Preferences::GetFloat(Keys::OfflineTime), 42.5f);
    EXPECT_EQ(Preferences::GetInt(Keys::Level), 7);
    EXPECT_EQ(Preferences::GetInt(Keys::Stage), 3);
    EXPECT_EQ(Preferences::GetInt(Keys::TrackingPopupShown), 1);
    EXPECT_EQ(Preferences::GetInt(Keys::RegisteredSKAD), 1);
    EXPECT_FALSE(Preferences::hasPendingChanges());  // restored values are on disk at once
    EXPECT_TRUE(Logged().empty());
}

TEST_F(KorvelSettingsTest, TheFileHoldsTheTwelveKeysInTheirOrder) {
    // No preference has been set, so this also shows that all twelve keys are written even when
    // they have no stored value.
    KorvelManager::SaveSettings();
    const std::string text = FileText();
    const std::vector<std::string> keys = {"deviceId",           "source",        "campaign",    "creative", "tracker",
                                           "externalDeviceId",   "sourceAppId",   "offlineTime", "level",    "stage",
                                           "trackingPopupShown", "registeredSKAD"};
    size_t at = 0;
    for (const std::string& key : keys) {
        // The search pattern includes both quotes and the colon, so "source" cannot match inside
        // "sourceAppId".
        const size_t found = text.find("\"" + key + "\":", at);
        ASSERT_NE(found, std::string::npos) << key << " in " << text;
        // The next search starts from this hit, so a key that appears earlier than its predecessor
        // is not found and the test fails.
        at = found;
    }
}

TEST_F(KorvelSettingsTest, WithTheDeviceIdStillStoredTheFileIsIgnoredAndLaterOverwritten) {
    // The file also holds a source and a level that the preferences lack. They must not be filled
    // in: a stored device id rules out the whole file, not just its own key.
    WriteFile(R"({"deviceId":"old-device","source":"old-source","level":99})");
    Preferences::SetString(Keys::DeviceId, "device-1");
    KorvelManager::LoadSettings();
    EXPECT_EQ(Preferences::GetString(Keys::DeviceId), "device-1");
    EXPECT_FALSE(Preferences::HasKey(Keys::Source));
    EXPECT_FALSE(Preferences::HasKey(Keys::Level));

    KorvelManager::SaveSettings();
    EXPECT_NE(FileText().find("\"deviceId\":\"device-1\""), std::string::npos);
    // Saving replaces the text rather than merging with it, so neither old value survives.
    EXPECT_EQ(FileText().find("old-"), std::string::npos);
}

TEST_F(KorvelSettingsTest, AFileWithAnEmptyDeviceIdStillRestoresTheOtherValues) {
    // An empty id in the file is stored like any other and does not block the rest. The JSON true
    // becomes the integer 1, and trackingPopupShown, absent from the file, reads as 0.
    WriteFile(R"({"deviceId":"","source":"ads","stage":2,"registeredSKAD":true})");
    KorvelManager::LoadSettings();
    EXPECT_TRUE(Preferences::HasKey(Keys::DeviceId));
    EXPECT_EQ(Preferences::GetString(Keys::DeviceId), "");
    EXPECT_EQ(Preferences::GetString(Keys::Source), "ads");
    EXPECT_EQ(Preferences::GetInt(Keys::Stage), 2);
    EXPECT_EQ(Preferences::GetInt(Keys::RegisteredSKAD), 1);
    EXPECT_EQ(Preferences::GetInt(Keys::TrackingPopupShown), 0);
}

TEST_F(KorvelSettingsTest, ADamagedFileIsLoggedAndChangesNothing) {
    // Covers an empty file, a truncated object, two texts that are no object, and an object with a
    // value of the wrong kind. In the last one a single bad level rejects the whole file, unlike
    // the remote config, which skips only the bad value.
    for (const char* text : {"", "{\"deviceId\":\"half", "[1,2]", "null", R"({"level":"seven"})"}) {
        SCOPED_TRACE(text);
        ClearLog();
        WriteFile(text);
        KorvelManager::LoadSettings();
        // No key may be left behind, not even the device id. That also keeps the next round valid,
        // since a stored id would make LoadSettings ignore the file.
        EXPECT_TRUE(Preferences::Keys().empty());
        const std::vector<std::string> logged = Logged(engine::LogType::Error);
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_EQ(logged[0].rfind("Error loading settings from JSON: ", 0), 0u) << logged[0];
    }
}

TEST_F(KorvelSettingsTest, NoFileRestoresNothingAndSaysNothing) {
    // A missing file is an ordinary first start and stays silent, whereas an existing but empty
    // file is logged as an error.
    KorvelManager::LoadSettings();
    EXPECT_TRUE(Preferences::Keys().empty());
    EXPECT_TRUE(Logged().empty());
}

TEST_F(KorvelSettingsTest, AFailedRewriteKeepsThePreviousFileWhole) {
    SetAllTwelve();
    KorvelManager::SaveSettings();
    const std::string before = FileText();
    // The new id makes the pending text differ from the saved one, so a rewrite that went through
    // despite the fault would show up against before.
    Preferences::SetString(Keys::DeviceId, "device-2");
    for (auto fault :
         {engine::AtomicWriteFault::Write, engine::AtomicWriteFault::Sync, engine::AtomicWriteFault::Rename}) {
        ClearLog();
        // Set anew in each round, so the save is broken in turn while writing, while syncing and
        // while renaming. The old text must survive all three.
        engine::SetAtomicWriteFaultForTests(fault);
        KorvelManager::SaveSettings();
        EXPECT_EQ(FileText(), before);
        const std::vector<std::string> logged = Logged(engine::LogType::Error);
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_EQ(logged[0].rfind("Setting save exception: ", 0), 0u) << logged[0];
        EXPECT_FALSE(Preferences::hasPendingChanges());  // the preferences were flushed before the file
    }
    // Lists the folder after the three failures: only the settings file may remain, so a temporary
    // file left by an aborted write would fail here.
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path()))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{KorvelManager::SettingsFileName});
}

}  // namespace
