// The wallet's per-call cost with its record store, and a check that it never touches the disk.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/prefs/Preferences.h"
#include "framework/save/Save.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/save/CurrenciesSave.h"

namespace {

void ModifyCurrency(benchmark::State& state) {
    engine::ProcessState::ResetAll();
    engine::Log::SetConsole(false);
    vexa::Save::ResetSave();
    vexa::Currencies::Init(vexa::Save::Instance().GetData<vexa::CurrenciesSave>());
    // A mid-game wallet: every currency held.
    for (int c : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 100, 101, 102, 1000}) {
        vexa::Currencies::ModifyCurrency(static_cast<vexa::CurrencyType>(c), 100);
    }
    const int flushesBefore = engine::Preferences::flushCount();
    int i = 0;
    for (auto _ : state) {
        const int delta = (i & 1) != 0 ? 1 : -1;
        vexa::Currencies::ModifyCurrency(static_cast<vexa::CurrencyType>(i % 12), delta);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["flushes"] = engine::Preferences::flushCount() - flushesBefore;
    engine::ProcessState::ResetAll();
}
BENCHMARK(ModifyCurrency)->Iterations(100000);

}  // namespace

BENCHMARK_MAIN();
