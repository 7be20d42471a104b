// The cost of a currency change in the game scene, where the quest chain's current quest, the quest banner and the
// currency bar all listen to the wallet: whole runs of the game with 1,000 changes a frame beside the same runs with
// none, on one data folder. The difference of their times over the changes made is the cost of one change.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "app/HeadlessRunner.h"
#include "bench/support/Files.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/services/The.h"
#include "game/progression/quests/QuestManager.h"

namespace {

using vexa::bench::TempFolder;

namespace fs = std::filesystem;

constexpr long kFrames = 600;
constexpr int kChangesPerFrame = 1000;

// Once the chain has a quest, changes wood (the first quest's currency) up and down every frame, above a stock of it,
// so the bar's wood row stays shown as it would in play.
class WalletChurn : public engine::Component {
public:
    static inline int changesPerFrame = 0;
    static inline long changes = 0;
    bool stocked = false;
    void Update() override {
        const vexa::ILevelServices* level = vexa::The::TryLevelServices();
        const vexa::QuestManager* quests = level != nullptr ? level->QuestManager() : nullptr;
        if (quests == nullptr || quests->CurrentQuest() == nullptr) return;
        if (!stocked) vexa::Currencies::ModifyCurrency(vexa::CurrencyType::Wood, 1000);
        stocked = true;
        for (int i = 0; i < changesPerFrame; ++i) {
            vexa::Currencies::ModifyCurrency(vexa::CurrencyType::Wood, (i & 1) != 0 ? -1 : 1);
            ++changes;
        }
    }
};

double RunSeconds(const fs::path& data, int changesPerFrame) {
    WalletChurn::changesPerFrame = changesPerFrame;
    vexa::CommandLine options;
    options.dataDir = data;
    options.frames = kFrames;
    std::ostringstream out;
    std::ostringstream err;
    vexa::HeadlessRunner runner(options, out, err);
    engine::SceneManager::sceneLoaded.Add(&runner, [](engine::Scene* scene, engine::LoadSceneMode) {
        if (scene->name() != "__GameManager") return;
        engine::SceneObject::Create("WalletChurn")->AddComponent<WalletChurn>();
    });
    const auto begin = std::chrono::steady_clock::now();
    runner.Run();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    engine::SceneManager::sceneLoaded.Remove(&runner);
    return seconds;
}

// Each measured run starts from a copy of the same store, so every run meets the chain at the same quest.
double RunFrom(const fs::path& start, const fs::path& data, int changesPerFrame) {
    fs::remove_all(data);
    fs::copy(start, data, fs::copy_options::recursive);
    return RunSeconds(data, changesPerFrame);
}

void CurrencyChangeWithQuestListeners(benchmark::State& state) {
    engine::Log::SetConsole(false);
    const fs::path folder = TempFolder("vexa-quest-bench-");
    const fs::path start = folder / "start";
    const fs::path data = folder / "data";
    fs::create_directories(start);
    // A first run plays the intro and records it as shown, so the measured runs start in the game scene.
    RunSeconds(start, 0);
    for (auto _ : state) {
        const double quiet = RunFrom(start, data, 0);
        WalletChurn::changes = 0;
        const double busy = RunFrom(start, data, kChangesPerFrame);
        const long changes = WalletChurn::changes;
        if (changes == 0) {
            state.SkipWithError("the quest chain never set a quest up");
            break;
        }
        state.SetIterationTime((busy - quiet) / static_cast<double>(changes));
    }
    state.counters["changes_per_frame"] = kChangesPerFrame;
    fs::remove_all(folder);
}
BENCHMARK(CurrencyChangeWithQuestListeners)->UseManualTime()->Iterations(3)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
