// The publishing SDK's two busiest paths on the desktop: an analytics event written as its record and handed to the
// native side (a bridge that only counts, so no network and no recording), 10,000 at a time; and the remote
// configuration document read into its records and the game's, beside nlohmann-json parsing the same text into a
// tree, which is the floor any reader of that text stands on.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "engine/app/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/json/PlainJson.h"
#include "game/core/publishing/AnalyticsEvents.h"
#include "game/core/remote/Remote.h"
#include "game/core/remote/RemoteGameConfig.h"
#include "platform/AdMediation.h"
#include "platform/Attribution.h"
#include "platform/FakeAdMediation.h"
#include "platform/FakeAttribution.h"
#include "platform/INativeBridge.h"
#include "platform/NativeBridge.h"
#include "platform/NativeMessages.h"
#include "publishing/KorvelManager.h"
#include "publishing/KorvelRemoteJSONConfig.h"
#include "publishing/KorvelServiceSettings.h"

namespace {

constexpr int kEvents = 10000;

// Takes every native call and keeps only a count and the bytes of the event records handed over.
class CountingBridge : public platform::INativeBridge {
public:
    platform::NativeValue GetStatic(const std::string&, const std::string&) override { return {}; }
    platform::NativeValue CallStatic(const std::string&, const std::string& method,
                                     const platform::NativeArgs& args) override {
        if (method == "SendEvent" && args.size() >= 2) {
            ++events;
            if (const auto* json = std::get_if<std::string>(&args[1])) bytes += json->size();
        }
        return {};
    }
    platform::NativeValue Get(const platform::NativeObjectId&, const std::string&) override { return {}; }
    platform::NativeValue Call(const platform::NativeObjectId&, const std::string&,
                               const platform::NativeArgs&) override {
        return {};
    }
    platform::NativeValue PlayerView() override { return {}; }

    std::int64_t events = 0;
    std::int64_t bytes = 0;
};

// The SDK started as the desktop game starts it (no service to ask) on a fresh data folder; gone at the end.
class StartedSdk {
public:
    StartedSdk() {
        engine::Log::SetConsole(false);
        engine::ProcessState::ResetAll();
        std::random_device random;
        folder_ = std::filesystem::temp_directory_path() / ("vexa-publishing-bench-" + std::to_string(random()));
        std::filesystem::create_directories(folder_);
        engine::Engine::Instance().Configure(
            {std::make_shared<engine::VirtualClock>(), std::make_shared<engine::FakeWallClock>()});
        engine::Engine::Instance().scenes().CreateScene("Bench", -1);
        engine::Application::SetDataPath(folder_);
        platform::NativeBridge::Set(bridge);
        platform::AdMediation::Set(std::make_shared<platform::FakeAdMediation>());
        platform::Attribution::Set(std::make_shared<platform::FakeAttribution>());
        vexa::KorvelServiceSettings settings;
        settings.configBaseUrl = "";
        settings.timeBaseUrl = "";
        vexa::KorvelManager::Init("bench-game", &vexa::Remote::Config(), settings);
        platform::NativeMessages::Send(vexa::KorvelManager::ObjectName, "GooleCMPCallback", "Done");
        for (int i = 0; i < 20000 && !vexa::KorvelManager::initialized(); ++i) {
            engine::Engine::Instance().Tick(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~StartedSdk() {
        engine::ProcessState::ResetAll();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    bool ready() const { return vexa::KorvelManager::initialized(); }

    std::shared_ptr<CountingBridge> bridge = std::make_shared<CountingBridge>();

private:
    std::filesystem::path folder_;
};

// 10,000 resource movements as the game's batch sends them: the context written, the record filled with the SDK's
// values of the moment and written, and handed to the native side.
void SendTenThousandEvents(benchmark::State& state) {
    StartedSdk sdk;
    if (!sdk.ready()) {
        state.SkipWithError("the SDK did not start");
        return;
    }
    const std::string sources[] = {"break", "quest", "converter", "pickup"};
    // The SDK's own start-up events are not part of the figure.
    sdk.bridge->events = 0;
    sdk.bridge->bytes = 0;
    for (auto _ : state) {
        for (int i = 0; i < kEvents; ++i) {
            vexa::AnalyticsEvents::ContextJson context;
            context.Add(vexa::AnalyticsEvents::MovementType, "earn")
                .Add(vexa::AnalyticsEvents::Resource, "Wood")
                .Add(vexa::AnalyticsEvents::Amount, i % 50)
                .Add(vexa::AnalyticsEvents::Total, 1000 + i)
                .Add(vexa::AnalyticsEvents::Area, "base")
                .Add(vexa::AnalyticsEvents::Source, sources[i % 4]);
            vexa::KorvelManager::SendEvent(vexa::AnalyticsEvents::ResourceMovement, context.ToString());
        }
    }
    if (sdk.bridge->events != static_cast<std::int64_t>(state.iterations()) * kEvents) {
        state.SkipWithError("not every event reached the native side");
        return;
    }
    state.SetItemsProcessed(sdk.bridge->events);
    state.counters["per event"] = benchmark::Counter(static_cast<double>(sdk.bridge->events),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["record bytes"] = static_cast<double>(sdk.bridge->bytes) / static_cast<double>(sdk.bridge->events);
}

// A full document as the service sends it: every value of the game's record, the SDK's sections, a placement per
// rewarded ad, the country and campaign tiers and the consent links in every language.
std::string RemoteDocument() {
    vexa::RemoteGameConfig defaults;
    nlohmann::json doc;
    doc["game_config"] = nlohmann::json::parse(engine::PlainJson::ToJson(defaults).value_or("{}"));
    doc["game_settings"] = {{"facebook_id", "1234567890"},
                            {"adjust_id", "abcdef123456"},
                            {"adjust_level_end_tokens", {"3:abc123", "5:def456", "10:ghi789", "20:jkl012"}},
                            {"firebase_level_end", 5},
                            {"live_version", "1.4.2"}};
    doc["internals"] = {{"offline_time_enabled", true}, {"rewarded_enabled", true}, {"events_disable_all", false}};
    nlohmann::json countries = nlohmann::json::array();
    for (const char* tier : {"tier1", "tier2", "tier3"})
        countries.push_back({{"id", tier},
                             {"countries", {"us", "de", "gb", "fr", "jp", "kr", "ca", "au"}},
                             {"after_start", 20},
                             {"between_interstitial", 40}});
    doc["ad_config"] = {{"after_start", 30},
                        {"between_interstitial", 35},
                        {"between_interstitial_array", {30, 40, 45, 60}},
                        {"additional_time_settings",
                         {{"countries", countries},
                          {"campaigns", {{{"id", "c1"}, {"campaigns", {"us_v", "de_v"}}, {"disable_banner", true}}}}}}};
    doc["ad_internals"] = {{"rewarded_id", "rew-unit-0001"}, {"amazon_app_id", ""}, {"banner_enabled", false}};
    nlohmann::json placements = nlohmann::json::array();
    for (int i = 0; i < 34; ++i)
        placements.push_back({{"placement", "ad_rew_placement_" + std::to_string(i)},
                              {"status", i % 5 ? "on" : "off"},
                              {"type", "rewarded"}});
    doc["ads_placements"] = placements;
    doc["cross_promo"] = {{"cross_promo",
                           {{{"app_id", "com.example.one"}, {"icon", "https://example.com/1.png"}, {"sequence", 1}},
                            {{"app_id", "com.example.two"}, {"icon", "https://example.com/2.png"}, {"sequence", 2}}}}};
    nlohmann::json link = {{"code", "gdpr_privacy_policy_link"}};
    for (const char* language : {"en", "de", "fr", "es", "it", "pt", "ru", "ja", "ko", "zh", "tr", "pl", "nl"})
        link[language] = std::string("https://example.com/privacy/") + language;
    doc["localization"] = nlohmann::json::array({link});
    doc["version"] = "1.4.2";
    doc["debug"] = false;
    doc["mediation_debugger"] = false;
    doc["gdpr"] = "false";
    return doc.dump(2);
}

void ParseRemoteDocument(benchmark::State& state) {
    engine::Log::SetConsole(false);
    engine::ProcessState::ResetAll();
    const std::string text = RemoteDocument();
    vexa::RemoteGameConfig record;
    // A value that did not read would be logged, and the figure would time the log rather than the reading.
    int complaints = 0;
    std::string first;
    const int listener = engine::Log::AddListener([&](std::string_view m, std::string_view, engine::LogType type) {
        if (static_cast<int>(type) < static_cast<int>(engine::LogType::Warning)) return;
        if (complaints++ == 0) first = m;
    });
    for (auto _ : state) {
        vexa::KorvelRemoteJSONConfig config;
        config.game_config = &record;
        if (!config.Apply(text)) {
            state.SkipWithError("the document did not read");
            return;
        }
        benchmark::DoNotOptimize(config.ads_placements.data());
    }
    engine::Log::RemoveListener(listener);
    if (complaints != 0) state.SkipWithError(("the document logged complaints: " + first).c_str());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["document bytes"] = static_cast<double>(text.size());
}

void ParseRemoteDocumentNlohmannTree(benchmark::State& state) {
    const std::string text = RemoteDocument();
    for (auto _ : state) {
        nlohmann::json tree = nlohmann::json::parse(text, nullptr, true, true);
        benchmark::DoNotOptimize(tree.size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["document bytes"] = static_cast<double>(text.size());
}

}  // namespace

BENCHMARK(SendTenThousandEvents)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseRemoteDocument)->Unit(benchmark::kMicrosecond);
BENCHMARK(ParseRemoteDocumentNlohmannTree)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
