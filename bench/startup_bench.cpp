// Cold start of the game with a mid-game save on disk, to the moment the start-up scene asks for the game scene:
// the preference store opened, content read, the start-up scene built and its manager run (two frames and an
// orderly end with the flush). Also over content folders grown ten and a hundred times from the real one.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/HeadlessRunner.h"
#include "bench/support/Files.h"
#include "bench/support/MidGame.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentRoot.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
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

}  // namespace

BENCHMARK_MAIN();
