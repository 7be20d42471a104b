#include "app/HeadlessRunner.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/WavFileWriter.h"
#include "engine/content/ContentRoot.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RandomGenerator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "framework/core/IPublisher.h"
#include "framework/core/SceneLoader.h"
#include "framework/save/Save.h"
#include "game/core/services/The.h"
#include "game/core/ui/VexaSceneLoadingCanvas.h"
#include "publishing/KorvelManager.h"

namespace {

using vexa::CommandLine;
using vexa::HeadlessRunner;

// Notes the store's flush count on the first frame after the publishing SDK's start-up, so a run's flushes are
// counted from there: the SDK's start-up flushes its own records (start count, install records, device id).
class SdkStartWatcher : public engine::Component {
public:
    static inline int flushesBefore = -1;
    void Update() override {
        if (flushesBefore < 0 && vexa::KorvelManager::initialized()) flushesBefore = engine::Preferences::flushCount();
    }
};

class HeadlessRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ProcessState::ResetAll();
        SdkStartWatcher::flushesBefore = -1;
        diskSavesBefore_ = vexa::Save::diskSaveCount();
        // The first scene is the start-up scene; the watcher outlives it.
        engine::SceneManager::sceneLoaded.Add(this, [](engine::Scene*, engine::LoadSceneMode) {
            if (engine::FindObjectsOfType<SdkStartWatcher>().empty()) {
                engine::SceneObject* watcher = engine::SceneObject::Create("SdkStartWatcher");
                engine::SceneObject::DontDestroyOnLoad(watcher);
                watcher->AddComponent<SdkStartWatcher>();
            }
        });
        engine::Log::SetConsole(false);
        dir_ = std::filesystem::temp_directory_path() /
               ("vexa-runner-" + std::to_string(::getpid()) + "-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "data");
        previousRoot_ = engine::ContentRoot::path();
    }
    void TearDown() override {
        engine::SceneManager::sceneLoaded.Remove(this);
        engine::ContentRoot::Set(previousRoot_);
        engine::ProcessState::ResetAll();
        engine::Log::SetConsole(true);
        std::filesystem::remove_all(dir_);
    }
    // The store's flushes from the end of the SDK's start-up on: the game's, the run's last one and the SDK's own
    // (it stores its level and ping records as the quests go, on real seconds, so their number varies).
    static int Flushes() {
        EXPECT_GE(SdkStartWatcher::flushesBefore, 0) << "the publishing SDK never finished its start-up";
        return engine::Preferences::flushCount() - SdkStartWatcher::flushesBefore;
    }
    // The game's saves to disk in this test.
    int GameSaves() const { return static_cast<int>(vexa::Save::diskSaveCount() - diskSavesBefore_); }
    std::uint64_t diskSavesBefore_ = 0;
    int Run(CommandLine options) {
        out_.str("");
        err_.str("");
        return HeadlessRunner(std::move(options), out_, err_).Run();
    }
    void WriteContent(const std::string& path, const std::string& text) {
        auto file = dir_ / "content" / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    std::filesystem::path dir_;
    std::filesystem::path previousRoot_;
    std::ostringstream out_, err_;
};

TEST_F(HeadlessRunnerTest, RunsTheStartupSceneAndEndsWithAFlush) {
    CommandLine options;
    options.frames = 120;
    options.dataDir = dir_ / "data";
    ASSERT_EQ(Run(options), 0) << err_.str();
    const std::string out = out_.str();
    EXPECT_NE(out.find("vexa: scene __StartupScene loaded (single)"), std::string::npos) << out;
    EXPECT_NE(out.find("vexa: 1.0 s, frame 60, scene "), std::string::npos) << out;
    EXPECT_NE(out.find("vexa: 2.0 s, frame 120"), std::string::npos) << out;
    EXPECT_NE(out.find("stopped after 120 frames"), std::string::npos) << out;
    // Nothing saved the game (it never reached the game scene); the run's own flush wrote the store.
    EXPECT_EQ(GameSaves(), 0);
    EXPECT_GE(Flushes(), 1);
    EXPECT_TRUE(std::filesystem::exists(dir_ / "data" / "preferences.db"));
    // The start-up scene's loader is up, with its overlay hidden while nothing asks for it.
    vexa::SceneLoader* loader = vexa::SceneLoader::Instance();
    ASSERT_NE(loader, nullptr);
    ASSERT_NE(loader->canvas(), nullptr);
    EXPECT_FALSE(loader->canvas()->sceneObject().activeSelf());
    EXPECT_EQ(loader->sceneObject().scene(), engine::SceneManager::dontDestroyOnLoadScene());
}

// However long the machine takes, a run's wall clock moves with its frames, and its random draws start from the same
// seed, so the same run plays the same game again.
TEST_F(HeadlessRunnerTest, ARunsWallClockFollowsItsFramesAndItsDrawsRepeat) {
    CommandLine options;
    options.frames = 600;
    options.dataDir = dir_ / "data";
    ASSERT_EQ(Run(options), 0) << err_.str();
    EXPECT_NEAR(engine::Time::wallClock().UnixSecondsPrecise() - static_cast<double>(engine::Time::processStartUnix()),
                10.0, 1.0);
    const std::uint32_t first = engine::RandomGenerator::Next();

    engine::ProcessState::ResetAll();
    std::filesystem::remove_all(dir_ / "data");
    std::filesystem::create_directories(dir_ / "data");
    ASSERT_EQ(Run(options), 0) << err_.str();
    EXPECT_EQ(engine::RandomGenerator::Next(), first);
}

// The base's generators count whole seconds of the wall clock: a run started at a later fraction of a second must
// still see the first pickup come at the same frame (about 15 s in) as any other run.
TEST_F(HeadlessRunnerTest, ARunPlaysTheSameWhateverFractionOfASecondItStartsAt) {
    std::ofstream(dir_ / "idle.txt") << "16.5 quit\n";
    std::vector<std::string> runs;
    for (const double fraction : {0.0, 0.6}) {
        engine::ProcessState::ResetAll();
        std::filesystem::remove_all(dir_ / "data");
        std::filesystem::create_directories(dir_ / "data");
        CommandLine options;
        options.dataDir = dir_ / "data";
        options.input = dir_ / "idle.txt";
        out_.str("");
        err_.str("");
        HeadlessRunner runner(options, out_, err_);
        runner.SetWallClockStart(1'800'000'000.0 + fraction);
        ASSERT_EQ(runner.Run(), 0) << err_.str();
        runs.push_back(out_.str());
    }
    ASSERT_NE(runs[0].find("vexa: 16.0 s, frame 960"), std::string::npos) << runs[0];
    EXPECT_EQ(runs[1], runs[0]);
}

TEST_F(HeadlessRunnerTest, TheLoadingScreenShowsTheVersionAndHearsTheLoadEnd) {
    CommandLine options;
    options.frames = 120;
    options.dataDir = dir_ / "data";
    ASSERT_EQ(Run(options), 0) << err_.str();
    vexa::SceneLoader* loader = vexa::SceneLoader::Instance();
    ASSERT_NE(loader, nullptr);
    auto* canvas = dynamic_cast<vexa::VexaSceneLoadingCanvas*>(loader->canvas());
    ASSERT_NE(canvas, nullptr);
    ASSERT_NE(vexa::The::Publisher(), nullptr);
    const engine::Transform* version = canvas->transform().Find("Version");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->sceneObject().GetComponent<engine::Text>()->text(), "v" + vexa::The::Publisher()->AppVersion());
    EXPECT_GT(vexa::The::Publisher()->AppVersion().size(), 0u);
    EXPECT_FLOAT_EQ(canvas->targetTravelProgress(), 1.0f);
    // It was shown while the scene loaded, so the bar set off toward the reported progress.
    EXPECT_GT(canvas->travelProgress(), 0.0f);
}

TEST_F(HeadlessRunnerTest, TheIntroShowsOnTheFirstRunAndTheGameSceneOnTheNext) {
    CommandLine options;
    options.seconds = 1.0;
    options.dataDir = dir_ / "data";
    ASSERT_EQ(Run(options), 0) << err_.str();
    const std::string first = out_.str();
    EXPECT_NE(first.find("vexa: scene __IntroCinematic loaded (single)"), std::string::npos) << first;
    EXPECT_EQ(first.find("__GameManager"), std::string::npos) << first;

    engine::ProcessState::ResetAll();
    ASSERT_EQ(Run(options), 0) << err_.str();
    const std::string second = out_.str();
    EXPECT_EQ(second.find("__IntroCinematic"), std::string::npos) << second;
    EXPECT_NE(second.find("vexa: scene __GameManager loaded (single)"), std::string::npos) << second;
}

TEST_F(HeadlessRunnerTest, AnInputScriptPlaysItsStepsAndItsQuitEndsTheRun) {
    CommandLine options;
    options.dataDir = dir_ / "data";
    options.input = std::filesystem::path(VEXA_SOURCE_DIR) / "content" / "input" / "walk.txt";
    ASSERT_EQ(Run(options), 0) << err_.str();
    EXPECT_NE(out_.str().find("stopped after 600 frames (10.0 s)"), std::string::npos) << out_.str();
    // The game scene saves to disk when it loses focus and when it quits, then the run ends with its own flush.
    EXPECT_EQ(GameSaves(), 2);
    EXPECT_GE(Flushes(), 3);

    std::ofstream(dir_ / "bad.txt") << "1 stick 0 1\n0.5 quit\n";
    options.input = dir_ / "bad.txt";
    EXPECT_EQ(Run(options), 2);
    EXPECT_NE(err_.str().find("bad.txt:2: the lines must be in time order"), std::string::npos) << err_.str();
}

TEST_F(HeadlessRunnerTest, ThePublishingSdkStartsBeforeTheFirstSceneAndItsRecordsOutliveTheFirstRunsWipe) {
    CommandLine options;
    options.seconds = 1.0;
    options.dataDir = dir_ / "data";
    ASSERT_EQ(Run(options), 0) << err_.str();
    EXPECT_TRUE(vexa::KorvelManager::initialized());
    EXPECT_TRUE(vexa::The::Publisher()->Initialized());
    const std::string deviceId = engine::Preferences::GetString("korvel_deviceId");
    const int installTime = engine::Preferences::GetInt("korvel_init_install_time");
    EXPECT_FALSE(deviceId.empty());
    EXPECT_GT(installTime, 0);
    EXPECT_TRUE(std::filesystem::exists(dir_ / "data" / "KorvelSettings.json"));

    // The first run's migration empties the store of older builds; the SDK's records written before it stay.
    engine::ProcessState::ResetAll();
    ASSERT_EQ(Run(options), 0) << err_.str();
    EXPECT_EQ(engine::Preferences::GetInt("korvel_game_start_count"), 2);
    EXPECT_EQ(engine::Preferences::GetString("korvel_deviceId"), deviceId);
    EXPECT_EQ(engine::Preferences::GetInt("korvel_init_install_time"), installTime);
}

TEST_F(HeadlessRunnerTest, BadContentEndsWithOneAndSaysWhy) {
    struct Case {
        const char* build;
        const char* scene;
        const char* message;
    } cases[] = {
        {R"({"scenes": []})", nullptr, "bad content: "},
        {R"({"scenes": ["Start"]})", R"({"objects": [{"id": 1, "components": [{"type": "NoSuchType"}]}]})",
         "bad content: scene Start: Scene 'Start' failed to load: scenes/Start.json, object 1, component NoSuchType"},
        // A number no double holds is the file's fault, not a crash.
        {R"({"scenes": ["Start"]})", R"({"objects": [{"id": 1, "transform": {"position": [1e309, 0, 0]}}]})",
         "bad content: scene Start: Scene 'Start' failed to load: scenes/Start.json: not valid JSON"},
        {R"({"scenes": ["Start"], "extra": 1e309})", nullptr, "build.json: not valid JSON: number overflow"},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(dir_ / "content");
        WriteContent("build.json", c.build);
        if (c.scene != nullptr) WriteContent("scenes/Start.json", c.scene);
        CommandLine options;
        options.frames = 10;
        options.dataDir = dir_ / "data";
        options.contentDir = dir_ / "content";
        EXPECT_EQ(Run(options), 1);
        EXPECT_NE(err_.str().find(c.message), std::string::npos) << err_.str();
        engine::ProcessState::ResetAll();
    }
}

TEST_F(HeadlessRunnerTest, TheRunsSoundIsWrittenWholeOrNotAtAll) {
    CommandLine options;
    options.frames = 90;
    options.dataDir = dir_ / "data";
    options.audioOut = dir_ / "run.wav";
    ASSERT_EQ(Run(options), 0) << err_.str();
    // 90 frames of stereo 16-bit samples after the 44 bytes of the header.
    EXPECT_EQ(std::filesystem::file_size(dir_ / "run.wav"), 44u + 90u * 800u * 4u);

    // A write that fails on the way (a full disk) ends the run with one, says so, and leaves the older file whole.
    engine::ProcessState::ResetAll();
    engine::WavFileWriter::FailNextWriteForTests();
    options.frames = 30;
    EXPECT_EQ(Run(options), 1);
    EXPECT_NE(err_.str().find("the run's sound could not be saved: Could not write"), std::string::npos) << err_.str();
    EXPECT_EQ(out_.str().find("stopped after"), std::string::npos) << out_.str();
    EXPECT_EQ(std::filesystem::file_size(dir_ / "run.wav"), 44u + 90u * 800u * 4u);
    for (const auto& entry : std::filesystem::directory_iterator(dir_))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

// A sound file that can no longer be finished ends the run where the write failed instead of at its end, and the
// run still ends in order: the game quits and saves.
TEST_F(HeadlessRunnerTest, ASoundWriteThatFailsEndsTheRunThere) {
    CommandLine options;
    options.frames = 600;
    options.dataDir = dir_ / "data";
    options.audioOut = dir_ / "run.wav";
    engine::WavFileWriter::FailNextWriteForTests();
    EXPECT_EQ(Run(options), 1);
    EXPECT_NE(err_.str().find("the run's sound could not be saved: Could not write"), std::string::npos) << err_.str();
    // The first block of samples goes out after about 20 frames; the run stopped there, long before a second passed.
    EXPECT_EQ(out_.str().find("vexa: 1.0 s, frame 60"), std::string::npos) << out_.str();
    EXPECT_LT(engine::Time::frameCount(), 60);
    EXPECT_GE(Flushes(), 1) << "the run's own flush still ran";
    EXPECT_FALSE(std::filesystem::exists(dir_ / "run.wav"));
}

// The debug lines are for developers: a run logs warnings and errors only unless it is asked to be verbose.
TEST_F(HeadlessRunnerTest, DebugLinesAreLoggedOnlyWhenVerbose) {
    for (const bool verbose : {false, true}) {
        SCOPED_TRACE(verbose);
        int debugLines = 0;
        CommandLine options;
        options.frames = 120;
        options.dataDir = dir_ / "data";
        options.verbose = verbose;
        engine::ProcessState::ResetAll();
        const int listener = engine::Log::AddListener([&](std::string_view, std::string_view, engine::LogType type) {
            if (type == engine::LogType::Debug) ++debugLines;
        });
        EXPECT_EQ(Run(options), 0) << err_.str();
        engine::Log::RemoveListener(listener);
        if (verbose) {
            EXPECT_GT(debugLines, 0);
        } else {
            EXPECT_EQ(debugLines, 0);
        }
    }
}

}  // namespace
