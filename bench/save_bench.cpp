// The save store writing a mid-game save (every record filled as after about an hour of play): SaveAll into the
// preferences, ForceSaveToDisk onto an SQLite file, and beside them the same bytes written to one file with fsync.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "bench/support/InTurns.h"
#include "bench/support/MidGame.h"
#include "engine/core/Log.h"
#include "engine/json/JsonReader.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "framework/save/PersistentData.h"
#include "framework/save/Save.h"
#include "game/core/save/AchievementSave.h"
#include "game/core/save/CinematicsSave.h"
#include "game/core/save/ConvertersSave.h"
#include "game/core/save/CurrenciesSave.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/save/GeneralSave.h"
#include "game/core/save/GeneratorSave.h"
#include "game/core/save/PlayerSave.h"
#include "game/core/save/QuestSave.h"
#include "game/core/save/ResourceListSave.h"
#include "game/core/save/SettingsSave.h"
#include "game/core/save/SkinSave.h"
#include "game/core/save/TimeStampSave.h"
#include "game/core/save/TutorialSave.h"

namespace {

using namespace vexa;
using vexa::bench::FillMidGame;
using vexa::bench::kNow;
using vexa::bench::PlayAMinute;

// One store on an SQLite file in a fresh temporary folder, for the whole program.
class MidGameSave {
public:
    MidGameSave() {
        std::random_device random;
        folder_ = std::filesystem::temp_directory_path() / ("vexa-save-bench-" + std::to_string(random()));
        std::filesystem::create_directories(folder_);
        auto store = std::make_unique<engine::SqlitePreferenceStore>(folder_ / "preferences.db");
        store_ = store.get();
        engine::Preferences::Open(std::move(store));
        // VEXA_SAVE_SCALE=75 grows the saved world to about 500 KB.
        const char* scale = std::getenv("VEXA_SAVE_SCALE");
        FillMidGame(Save::Instance(), scale != nullptr ? std::max(1, std::atoi(scale)) : 1);
        Save::Instance().ForceSaveToDisk();
        for (const std::string& key : Save::Instance().GetAllKeys())
            bytes_ += engine::Preferences::GetString(key);
    }
    ~MidGameSave() {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    // Every record text, as one block.
    const std::string& bytes() const { return bytes_; }
    std::filesystem::path File(const char* name) const { return folder_ / name; }
    engine::SqlitePreferenceStore& store() const { return *store_; }

private:
    std::filesystem::path folder_;
    engine::SqlitePreferenceStore* store_ = nullptr;
    std::string bytes_;
};

MidGameSave& World() {
    static MidGameSave world;
    return world;
}

void BM_SaveAll(benchmark::State& state) {
    World();
    Save& store = Save::Instance();
    for (auto _ : state)
        benchmark::DoNotOptimize(store.SaveAll());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(World().bytes().size()));
    state.counters["save_bytes"] = static_cast<double>(World().bytes().size());
}
BENCHMARK(BM_SaveAll);

// Every record that holds state changes (the worst case for the flush).
void ChangeEverything(Save& store, int minute) {
    PlayAMinute(store, minute);
    store.GetData<PlayerSave>()->SetSquadPower(minute);
    store.GetData<QuestSave>()->GetOrCreateQuestProgressSave("quest_40").SetProgress(minute);
    store.GetData<SettingsSave>()->SetMusic(minute % 2 == 0);
    store.GetData<TutorialSave>()->CompleteTutorial(static_cast<TutorialType>(minute % 5));
    store.GetData<GeneratorSave>()->SetMutagenFlowerTimestamp(kNow + minute);
    store.GetData<ConvertersSave>()
        ->GetConverterSave(ConverterType::FoodConverter)
        .GetConversionSateSave(CurrencyType::Meat)
        .timestamp = kNow + minute;
    store.GetData<ResourceListSave>()->SetIsListExpanded(minute % 2 == 0);
    store.GetData<CinematicsSave>()->SetCinematicShown(static_cast<CinematicType>(1 + minute % 4));
    store.GetData<AchievementSave>()->AddAchievement(AchievementType::BreakObjects, 1);
    store.GetData<SkinSave>()->SetDontAskToKeepSkin(minute % 2 == 0);
}

// Arg 0: a minute of play before each save; 1: every record with state changed. Back to back, each flush also shares
// the disk with the worker folding the log of the flushes before it; `BM_ForceSaveToDiskAfterCheckpoint` leaves that
// out, as a game's saves minutes apart do.
void ForceSaves(benchmark::State& state, bool afterCheckpoint) {
    World();
    Save& store = Save::Instance();
    int minute = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (state.range(0) == 0) {
            PlayAMinute(store, ++minute);
        } else {
            ChangeEverything(store, ++minute);
        }
        if (afterCheckpoint) World().store().WaitForCheckpointerIdleForTests();
        state.ResumeTiming();
        if (!store.ForceSaveToDisk()) state.SkipWithError("the flush failed");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(World().bytes().size()));
}
void BM_ForceSaveToDisk(benchmark::State& state) {
    ForceSaves(state, false);
}
BENCHMARK(BM_ForceSaveToDisk)->ArgName("every_record")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
void BM_ForceSaveToDiskAfterCheckpoint(benchmark::State& state) {
    ForceSaves(state, true);
}
BENCHMARK(BM_ForceSaveToDiskAfterCheckpoint)->ArgName("every_record")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One small change before each flush, beside a flush after a minute of play (BM_ForceSaveToDisk). Arg 0: nothing
// changed; 1: one currency count (a small record); 2: one world object's state (inside the game-progress record, whose
// other objects keep their texts).
void BM_ForceSaveToDiskAfterOneChange(benchmark::State& state) {
    World();
    Save& store = Save::Instance();
    int change = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++change;
        if (state.range(0) == 1) {
            store.GetData<CurrenciesSave>()->ModifyCurrencyCount(CurrencyType::Meat, 1);
        } else if (state.range(0) == 2) {
            const UniqueObjectsSave::ObjectData data{{"broken", true}, {"health", change}};
            store.GetData<GameProgressSave>()->GetBaseSave().UniqueObjects().Capture("object_7", &data);
        }
        state.ResumeTiming();
        if (!store.ForceSaveToDisk()) state.SkipWithError("the flush failed");
    }
}
BENCHMARK(BM_ForceSaveToDiskAfterOneChange)
    ->ArgName("none_currency_object")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond);

// The spread of single flushes after a minute of play each: the median, the 99th percentile and the worst of 2,000
// (a checkpoint of the log inside a flush shows up here).
void BM_ForceSaveToDiskPercentiles(benchmark::State& state) {
    World();
    Save& store = Save::Instance();
    int minute = 100'000;
    for (auto _ : state) {
        std::vector<double> micros;
        micros.reserve(2000);
        for (int i = 0; i < 2000; ++i) {
            PlayAMinute(store, ++minute);
            const auto start = std::chrono::steady_clock::now();
            if (!store.ForceSaveToDisk()) state.SkipWithError("the flush failed");
            micros.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
        std::sort(micros.begin(), micros.end());
        state.counters["p50_us"] = micros[micros.size() / 2];
        state.counters["p99_us"] = micros[micros.size() * 99 / 100];
        state.counters["max_us"] = micros.back();
    }
}
BENCHMARK(BM_ForceSaveToDiskPercentiles)->Iterations(1)->Unit(benchmark::kMillisecond);

// Each record's stored text with its class.
std::vector<std::pair<std::string, const engine::TypeInfo*>> RecordTexts() {
    World();
    std::vector<std::pair<std::string, const engine::TypeInfo*>> texts;
    for (ISave* save : Save::Instance().Saves())
        texts.emplace_back(engine::Preferences::GetString(save->Key()), &save->SaveType());
    return texts;
}

// Runs `read` over every record text per iteration. Arg 0: read back as the record, as a start-up does; 1: the
// strict entry's parse alone (its checks and the library's parse); 2: nlohmann-json's own parse, the floor; 3: read
// back through the parsed document (what the store's read falls back on).
void BM_ReadRecords(benchmark::State& state) {
    const auto texts = RecordTexts();
    for (auto _ : state) {
        for (const auto& [text, type] : texts) {
            switch (state.range(0)) {
                case 0:
                    benchmark::DoNotOptimize(PersistentData::Deserialize(text, *type));
                    break;
                case 1:
                    benchmark::DoNotOptimize(engine::JsonReader::Parse(text));
                    break;
                case 2:
                    benchmark::DoNotOptimize(nlohmann::json::parse(text));
                    break;
                default: {
                    auto root = engine::JsonReader::Parse(text);
                    benchmark::DoNotOptimize(
                        engine::JsonReader::ReadDocument(*type, *root, PersistentData::GetSerializerSettings().read));
                    break;
                }
            }
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(World().bytes().size()));
}
BENCHMARK(BM_ReadRecords)
    ->ArgName("record_strict_nlohmann_document")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Unit(benchmark::kMicrosecond);

// The record read (arg 0 above) and nlohmann-json's parse (arg 2) in turns over every record text, each pass timed
// on its own: `ratio` is the read's time over the parse's.
void BM_ReadRecordsOverParse(benchmark::State& state) {
    const auto texts = RecordTexts();
    vexa::bench::InTurns turns;
    for (auto _ : state) {
        turns.Run(
            [&texts] {
                for (const auto& [text, type] : texts)
                    benchmark::DoNotOptimize(PersistentData::Deserialize(text, *type));
            },
            [&texts] {
                for (const auto& [text, type] : texts)
                    benchmark::DoNotOptimize(nlohmann::json::parse(text));
            });
    }
    turns.Report(state, "read", "parse");
}
BENCHMARK(BM_ReadRecordsOverParse)->Unit(benchmark::kMicrosecond);

// The floor for putting those bytes on disk durably: one write and one fsync of one file.
void BM_FileWriteWithFsync(benchmark::State& state) {
    const std::string& bytes = World().bytes();
    const std::string path = World().File("plain.save").string();
    for (auto _ : state) {
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
            ::fsync(fd) != 0) {
            state.SkipWithError("the plain write failed");
        }
        if (fd >= 0) ::close(fd);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_FileWriteWithFsync)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
