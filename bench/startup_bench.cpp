// Cold start of the game with a mid-game save on disk, to the moment the start-up scene asks for the game scene:
// the preference store opened, content read, the start-up scene built and its manager run (two frames and an
// orderly end with the flush). Also over content folders grown ten and a hundred times from the real one; then all
// the way into the game scene with its level's base, over the game scene's document as it is and grown to about
// 1 MB and 3 MB; and the same start as a process of the game's executable beside `vexa --help`.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/HeadlessRunner.h"
#include "bench/support/Files.h"
#include "bench/support/MidGame.h"
#include "engine/app/Application.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentRoot.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "game/flow/startup/Versioneer.h"

namespace {

using vexa::bench::ReadText;
using vexa::bench::TempFolder;
using vexa::bench::WriteText;

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The real content with `copies - 1` more of every template, data asset and scene: copy N keeps its templates and
// assets under genN/ with its references pointed at them, and its scenes join the build list as genN_NAME. Gives
// the folder and its size in bytes.
std::pair<std::filesystem::path, std::uintmax_t> GrowContent(int copies) {
    const std::filesystem::path real = engine::ContentRoot::Resolve();
    const std::filesystem::path folder = TempFolder("vexa-content-bench-");
    std::filesystem::copy(real, folder, std::filesystem::copy_options::recursive);
    std::vector<std::string> scenes;
    for (int n = 1; n < copies; ++n) {
        const std::string prefix = "gen" + std::to_string(n);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(real)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            const std::filesystem::path relative = entry.path().lexically_relative(real);
            const std::string top = relative.begin()->string();
            if (top != "templates" && top != "assets" && top != "scenes") continue;
            std::string text = ReadText(entry.path());
            ReplaceAll(text, "\"templates/", "\"" + prefix + "/templates/");
            ReplaceAll(text, "\"assets/", "\"" + prefix + "/assets/");
            if (top == "scenes") {
                const std::string name = prefix + "_" + relative.stem().string();
                scenes.push_back(name);
                WriteText(folder / "scenes" / (name + ".json"), text);
            } else {
                WriteText(folder / prefix / relative, text);
            }
        }
    }
    if (!scenes.empty()) {
        std::string build = ReadText(real / "build.json");
        std::string more;
        for (const std::string& name : scenes)
            more += ",\n    \"" + name + "\"";
        // After the last real scene, so the real ones keep their indices.
        const std::size_t end = build.find("\n  ]");
        build.insert(end, more);
        WriteText(folder / "build.json", build);
    }
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) bytes += entry.file_size();
    }
    return {folder, bytes};
}

std::filesystem::path MakeDataFolder() {
    const std::filesystem::path folder = TempFolder("vexa-startup-bench-");
    std::filesystem::create_directories(folder);
    engine::ProcessState::ResetAll();
    engine::Preferences::Open(
        std::make_unique<engine::SqlitePreferenceStore>(folder / engine::SqlitePreferenceStore::kFileName));
    vexa::bench::FillMidGame(vexa::Save::Instance());
    // A save of this version: no migration runs at start-up.
    const std::string version = vexa::Versioneer::ApplicationVersion();
    engine::Preferences::SetString(vexa::Versioneer::KEY, R"({"firstVersion":")" + version + R"(","highestVersion":")" +
                                                              version + R"(","previousVersion":")" + version + R"("})");
    vexa::Save::Instance().ForceSaveToDisk();
    vexa::Save::ResetSave();
    engine::ProcessState::ResetAll();
    return folder;
}

void ColdStart(benchmark::State& state) {
    engine::Log::SetFilter(engine::LogType::Warning);
    const std::filesystem::path folder = MakeDataFolder();
    // Arg: copies of the content (0: the real folder as it is).
    std::optional<std::filesystem::path> content;
    if (state.range(0) > 0) {
        auto [grown, bytes] = GrowContent(static_cast<int>(state.range(0)));
        content = grown;
        state.counters["content_kb"] = static_cast<double>(bytes) / 1024.0;
    }
    std::uint64_t filesRead = 0;
    for (auto _ : state) {
        state.PauseTiming();
        vexa::Save::ResetSave();
        engine::ProcessState::ResetAll();
        engine::Log::SetConsole(false);
        std::ostringstream out, err;
        vexa::CommandLine options;
        options.frames = 2;
        options.dataDir = folder;
        options.contentDir = content;
        const std::uint64_t readBefore = engine::ContentRoot::filesRead();
        state.ResumeTiming();
        const int code = vexa::HeadlessRunner(options, out, err).Run();
        filesRead = engine::ContentRoot::filesRead() - readBefore;
        if (code != 0 || out.str().find("__StartupScene loaded") == std::string::npos) {
            state.SkipWithError(("the start-up did not run: " + err.str()).c_str());
            break;
        }
    }
    state.counters["files_read"] = static_cast<double>(filesRead);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    if (content) std::filesystem::remove_all(*content, ec);
}
BENCHMARK(ColdStart)->ArgName("copies")->Arg(0)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// The game scene's first reference: the asset that names every template and data asset of the game, read from a cold
// process state (nothing loaded yet), over the real content.
void LoadGameResources(benchmark::State& state) {
    engine::Log::SetFilter(engine::LogType::Warning);
    const std::filesystem::path root = engine::ContentRoot::Resolve();
    std::uint64_t filesRead = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::ProcessState::ResetAll();
        engine::Log::SetConsole(false);
        engine::Engine::Instance().Configure(
            {std::make_shared<engine::VirtualClock>(), std::make_shared<engine::SystemWallClock>()});
        engine::ContentRoot::Set(root);
        const std::uint64_t readBefore = engine::ContentRoot::filesRead();
        state.ResumeTiming();
        auto resources = engine::Assets::Load("assets/GameResources.json");
        if (!resources) {
            state.SkipWithError(resources.error().message.c_str());
            break;
        }
        filesRead = engine::ContentRoot::filesRead() - readBefore;
    }
    state.counters["files_read"] = static_cast<double>(filesRead);
    engine::ProcessState::ResetAll();
}
BENCHMARK(LoadGameResources)->Unit(benchmark::kMillisecond);

// The base's scenery and hazards that stand alone (no saved state, no singleton), copied into the game scene's own
// document block by block, each block on its own spot far from the base, until the document reaches `kilobytes`.
// Gives the folder and the document's size in bytes.
std::pair<std::filesystem::path, std::uintmax_t> GrowGameScene(int kilobytes) {
    using nlohmann::json;
    const std::filesystem::path real = engine::ContentRoot::Resolve();
    const std::filesystem::path folder = TempFolder("vexa-scene-bench-");
    std::filesystem::copy(real, folder, std::filesystem::copy_options::recursive);
    const std::filesystem::path scene = folder / "scenes/__GameManager.json";
    json document = json::parse(ReadText(scene));
    const json base = json::parse(ReadText(real / "scenes/__VexaBase.json"));
    const char* names[] = {"Rock", "Boulder", "ScrapPile", "SpikeTrap"};
    // The chosen objects with their children, in file order.
    std::vector<json> block;
    std::map<int, int> slot;  // base id -> place in the block
    for (const json& o : base["objects"]) {
        const bool chosen = std::find(std::begin(names), std::end(names), o.value("name", "")) != std::end(names);
        const bool child = o.contains("parent") && slot.contains(o["parent"].get<int>());
        if (!chosen && !child) continue;
        slot[o["id"].get<int>()] = static_cast<int>(block.size());
        block.push_back(o);
    }
    int nextId = 1;
    for (const json& o : document["objects"])
        nextId = std::max(nextId, o["id"].get<int>() + 1);
    std::string text = ReadText(scene);
    const std::size_t end = text.rfind(']');
    std::string more;
    for (int copy = 0; text.size() + more.size() < static_cast<std::size_t>(kilobytes) * 1024; ++copy) {
        const int first = nextId + copy * static_cast<int>(block.size());
        auto remap = [&](auto& self, json& value) -> void {
            if (value.is_object()) {
                if (auto o = value.find("object"); o != value.end() && o->is_number_integer())
                    *o = first + slot.at(o->get<int>());
                for (auto& [key, member] : value.items())
                    if (key != "object") self(self, member);
            } else if (value.is_array()) {
                for (json& element : value)
                    self(self, element);
            }
        };
        for (json o : block) {
            o["id"] = first + slot.at(o["id"].get<int>());
            if (o.contains("parent") && slot.contains(o["parent"].get<int>())) {
                o["parent"] = first + slot.at(o["parent"].get<int>());
            } else {
                o.erase("parent");
                json position = o["transform"].value("position", json::array({0, 0, 0}));
                position[0] = position[0].get<float>() + 300.0f + 25.0f * static_cast<float>(copy % 40);
                position[2] = position[2].get<float>() + 25.0f * static_cast<float>(copy / 40);
                o["transform"]["position"] = position;
            }
            if (o.contains("components")) remap(remap, o["components"]);
            more += ",\n    " + o.dump();
        }
    }
    text.insert(text.rfind('}', end) + 1, more);
    WriteText(scene, text);
    return {folder, static_cast<std::uintmax_t>(text.size())};
}

constexpr const char* kGameScene = "__GameManager";
constexpr const char* kBaseScene = "__VexaBase";  // the level's base, which the game scene loads beside itself

// Leaves nothing of the last run in this process, as a new process starts.
void ResetProcess() {
    vexa::Save::ResetSave();
    engine::ProcessState::ResetAll();
    engine::Log::SetConsole(false);
}

// One start of the game in this process (after ResetProcess) over `content` (the real folder when empty) into the
// game scene and its base, ended there in order; gives the frames it took, or 0 when it did not get there.
long RunToGameScene(const std::filesystem::path& data, const std::optional<std::filesystem::path>& content,
                    std::string& error) {
    std::ostringstream out, err;
    vexa::CommandLine options;
    options.frames = 600;
    options.dataDir = data;
    options.contentDir = content;
    long reached = 0;
    int key = 0;
    engine::SceneManager::sceneLoaded.Add(&key, [&reached](engine::Scene* scene, engine::LoadSceneMode) {
        if (scene->name() != kBaseScene) return;
        reached = engine::Time::frameCount();
        engine::Application::Quit();
    });
    const int code = vexa::HeadlessRunner(options, out, err).Run();
    engine::SceneManager::sceneLoaded.Remove(&key);
    const bool through = out.str().find(std::string("scene ") + kGameScene + " loaded") != std::string::npos;
    if (code != 0 || !through || reached == 0) {
        error = "the start did not reach the game scene and its base: " + err.str();
        return 0;
    }
    return reached;
}

// Arg: the game scene's document grown to about this many kilobytes (0: as it is).
void ReachGameScene(benchmark::State& state) {
    engine::Log::SetFilter(engine::LogType::Warning);
    const std::filesystem::path folder = MakeDataFolder();
    std::optional<std::filesystem::path> content;
    std::uintmax_t bytes = ReadText(engine::ContentRoot::Resolve() / "scenes/__GameManager.json").size();
    if (state.range(0) > 0) {
        auto [grown, size] = GrowGameScene(static_cast<int>(state.range(0)));
        content = grown;
        bytes = size;
    }
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ResetProcess();
        state.ResumeTiming();
        std::string error;
        frames = RunToGameScene(folder, content, error);
        if (frames == 0) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
    state.counters["scene_kb"] = static_cast<double>(bytes) / 1024.0;
    state.counters["frames"] = static_cast<double>(frames);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    if (content) std::filesystem::remove_all(*content, ec);
}
BENCHMARK(ReachGameScene)->ArgName("scene_kb")->Arg(0)->Arg(1024)->Arg(3072)->Unit(benchmark::kMillisecond);

// Runs the game's executable with `args` (output thrown away) and adds the processor time it took to `cpuSeconds`;
// its exit code, or -1 when it could not be run. The wall time also holds the waits for the disk (the store's syncs).
int RunGame(const std::vector<std::string>& args, double& cpuSeconds) {
    std::vector<char*> argv;
    std::string program = VEXA_BINARY;
    argv.push_back(program.data());
    std::vector<std::string> copies = args;
    for (std::string& a : copies)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status)) return -1;
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    cpuSeconds += seconds(usage.ru_utime) + seconds(usage.ru_stime);
    return WEXITSTATUS(status);
}

// The floor for a start as a process: the executable loaded, its libraries linked and its registrars run.
void ProcessHelp(benchmark::State& state) {
    double cpu = 0.0;
    for (auto _ : state) {
        if (RunGame({"--help"}, cpu) != 0) state.SkipWithError("vexa --help failed");
    }
    state.counters["cpu_ms"] = cpu / static_cast<double>(state.iterations()) * 1e3;
}
BENCHMARK(ProcessHelp)->Unit(benchmark::kMillisecond)->UseRealTime();

// The game's executable started on a mid-game save and stopped at the frame the start in this process reached the
// game scene and its base (with today's content).
void ProcessToGameScene(benchmark::State& state) {
    engine::Log::SetFilter(engine::LogType::Warning);
    const std::filesystem::path folder = MakeDataFolder();
    std::string error;
    ResetProcess();
    const long frames = RunToGameScene(folder, std::nullopt, error);
    ResetProcess();
    if (frames == 0) {
        state.SkipWithError(error.c_str());
        return;
    }
    double cpu = 0.0;
    for (auto _ : state) {
        if (RunGame({"--frames", std::to_string(frames), "--data-dir", folder.string()}, cpu) != 0)
            state.SkipWithError("vexa did not run to the game scene");
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["cpu_ms"] = cpu / static_cast<double>(state.iterations()) * 1e3;
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(ProcessToGameScene)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
