// Cloud storage against the local game server on loopback, through the game-server client and the engine's
// main-thread inbox, frames run until each answer: one save-sized object written and read back, and the cloud upload
// and download of a whole mid-game save, each beside a bare request of the same bytes (a server that only hands the
// bytes back) in the same run.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "backend/client/GameServerClient.h"
#include "backend/cloudsave/CloudSaveConstants.h"
#include "bench/support/MidGame.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/json/PlainJson.h"
#include "engine/net/Http.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/save/Save.h"
#include "tools/devserver/DevServer.h"

namespace {

using namespace vexa;

// The server on its own thread for the whole program.
class LoopbackServer {
public:
    LoopbackServer() : server_(devserver::DevServerOptions{}) {
        port_ = server_.Bind("127.0.0.1", 0);
        thread_ = std::thread([this] { server_.Run(); });
    }
    ~LoopbackServer() {
        server_.Stop();
        thread_.join();
    }
    int port() const { return port_; }

private:
    devserver::DevServer server_;
    int port_ = -1;
    std::thread thread_;
};

// The baseline: answers every download with the bytes it was given and every upload with the bytes of its answer,
// uncompressed, doing nothing else.
class BareServer {
public:
    BareServer() {
        server_.set_tcp_nodelay(true);
        server_.Post("/download", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(download_, "application/octet-stream");
        });
        server_.Put("/upload", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(upload_, "application/octet-stream");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~BareServer() {
        server_.stop();
        thread_.join();
    }
    // Set before the first request, while no request runs.
    void SetAnswers(std::string download, std::string upload) {
        download_ = std::move(download);
        upload_ = std::move(upload);
    }
    std::string Url(const char* path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    httplib::Server server_;
    std::string download_;
    std::string upload_;
    int port_ = -1;
    std::thread thread_;
};

template <class T>
T Await(const engine::Task<T>& task) {
    while (!task.IsCompleted()) {
        engine::Engine::Instance().Tick(1.0 / 60.0);
        if (!task.IsCompleted()) std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    return task.Get();
}

LoopbackServer& Server() {
    static LoopbackServer server;
    return server;
}

GameServerClient MakeClient() {
    ServerEndpoint endpoint;
    endpoint.port = Server().port();
    endpoint.serverKey = "defaultkey";
    return GameServerClient(endpoint);
}

void StartEngine() {
    engine::ProcessState::ResetAll();
    engine::Log::SetConsole(false);
    engine::Engine::Instance().scenes().CreateScene("Bench", -1);
}

void StorageWriteAndRead(benchmark::State& state) {
    StartEngine();
    GameServerClient client = MakeClient();
    const auto session = Await(client.AuthenticateDevice("bench-device-000001", true, nullptr));
    if (session.Failed()) {
        state.SkipWithError("no session from the local server");
        return;
    }
    // About the size of a mid-game quest record.
    std::string value = R"({"_claimed":[)";
    for (int i = 0; i < 60; ++i)
        value += (i ? "," : "") + std::string("\"quest_") + std::to_string(i) + "\"";
    value += "]}";
    const std::string user = session.Payload()->UserId();
    for (auto _ : state) {
        const auto written =
            Await(client.WriteStorageObjects(session.Payload(), {{"Default", "QUEST_SAVE", value, "", 1, 1}}));
        const auto read = Await(client.ReadStorageObjects(session.Payload(), {{"Default", "QUEST_SAVE", user, ""}}));
        if (written.Failed() || read.Failed() || read.Payload().size() != 1) {
            state.SkipWithError("the round trip failed");
            break;
        }
    }
    engine::ProcessState::ResetAll();
}
BENCHMARK(StorageWriteAndRead)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A mid-game save as the cloud upload sends it: one object per record class, its text as the upload writes it.
std::vector<StorageWrite> MidGameObjects(int worldScale) {
    engine::Preferences::Open(std::make_unique<engine::MemoryPreferenceStore>());
    Save& store = Save::Instance();
    bench::FillMidGame(store, worldScale);
    std::vector<StorageWrite> objects;
    const auto& keys = Save::SaveKeys();
    for (std::string_view typeName : Save::SaveTypes()) {
        if (typeName == CloudSaveConstants::CloudSystemSaveType) continue;
        const auto key = keys.find(typeName);
        const ISave* save = store.GetData(engine::TypeRegistry::Find(typeName));
        if (key == keys.end() || save == nullptr || save->RawData() == nullptr) continue;
        auto text = engine::PlainJson::ToJson(save->SaveType(), save->RawData());
        if (!text) continue;
        objects.push_back({std::string(CloudSaveConstants::DefaultSaveCollection), std::string(key->second),
                           std::move(*text), "", 1, 1});
    }
    Save::ResetSave();
    return objects;
}

// The client's own request shape (its headers and method) to the bare server.
engine::HttpRequest BareRequest(engine::HttpMethod method, std::string url, std::string body) {
    engine::HttpRequest request;
    request.method = method;
    request.url = std::move(url);
    request.headers = {
        {"Authorization", "Bearer bench"}, {"Accept", "application/json"}, {"Content-Type", "application/json"}};
    request.body = std::move(body);
    return request;
}

// Arg 0: the client against the local server; 1: a bare request of the same bytes. The second arg scales the save's
// world (1: about 12 KB of records; 75: about 500 KB).
void CloudSave(benchmark::State& state, bool upload) {
    StartEngine();
    const bool bare = state.range(0) == 1;
    const int scale = static_cast<int>(state.range(1));
    std::vector<StorageWrite> objects = MidGameObjects(scale);
    GameServerClient client = MakeClient();
    const auto session =
        Await(client.AuthenticateDevice("bench-device-" + std::to_string(scale * 1000000), true, nullptr));
    if (session.Failed()) {
        state.SkipWithError("no session from the local server");
        return;
    }
    const ServerSessionPtr& player = session.Payload();
    std::vector<StorageObjectId> ids;
    std::size_t recordBytes = 0;
    for (const StorageWrite& object : objects) {
        ids.push_back({object.collection, object.key, player->UserId(), ""});
        recordBytes += object.value.size();
    }
    if (Await(client.WriteStorageObjects(player, objects)).Failed()) {
        state.SkipWithError("the upload failed");
        return;
    }

    // What the client and the server put on the wire for each direction, uncompressed.
    static BareServer bareServer;
    auto raw = [&](engine::HttpMethod method, const char* path, std::string body) {
        engine::HttpRequest request = BareRequest(method, client.Endpoint().BaseUrl() + path, std::move(body));
        request.headers[0].value = "Bearer " + player->AuthToken();
        request.acceptEncoding = "identity";
        return Await(engine::Http::SendAsync(std::move(request)));
    };
    nlohmann::json writeBody = {{"objects", nlohmann::json::array()}};
    for (const StorageWrite& object : objects)
        writeBody["objects"].push_back({{"collection", object.collection},
                                        {"key", object.key},
                                        {"value", object.value},
                                        {"permissionRead", 1},
                                        {"permissionWrite", 1}});
    nlohmann::json readBody = {{"objectIds", nlohmann::json::array()}};
    for (const StorageObjectId& id : ids)
        readBody["objectIds"].push_back({{"collection", id.collection}, {"key", id.key}, {"userId", id.userId}});
    const engine::HttpResponse readAnswer = raw(engine::HttpMethod::Post, "/v2/storage", readBody.dump());
    const engine::HttpResponse writeAnswer = raw(engine::HttpMethod::Put, "/v2/storage", writeBody.dump());
    if (readAnswer.status != 200 || writeAnswer.status != 200) {
        state.SkipWithError("the raw exchange failed");
        return;
    }
    bareServer.SetAnswers(readAnswer.body, writeAnswer.body);

    for (auto _ : state) {
        bool ok = false;
        if (bare) {
            const engine::HttpResponse answer =
                upload ? Await(engine::Http::SendAsync(
                             BareRequest(engine::HttpMethod::Put, bareServer.Url("/upload"), writeBody.dump())))
                       : Await(engine::Http::SendAsync(
                             BareRequest(engine::HttpMethod::Post, bareServer.Url("/download"), readBody.dump())));
            ok = answer.status == 200;
        } else if (upload) {
            ok = !Await(client.WriteStorageObjects(player, objects)).Failed();
        } else {
            const auto read = Await(client.ReadStorageObjects(player, ids));
            ok = !read.Failed() && read.Payload().size() == objects.size();
        }
        if (!ok) {
            state.SkipWithError("the exchange failed");
            break;
        }
    }
    state.counters["records_kb"] = static_cast<double>(recordBytes) / 1024.0;
    state.counters["answer_kb"] = static_cast<double>((upload ? writeAnswer : readAnswer).body.size()) / 1024.0;
    engine::ProcessState::ResetAll();
}

void CloudDownload(benchmark::State& state) {
    CloudSave(state, false);
}
void CloudUpload(benchmark::State& state) {
    CloudSave(state, true);
}
BENCHMARK(CloudDownload)
    ->ArgNames({"bare", "scale"})
    ->ArgsProduct({{0, 1}, {1, 75}})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK(CloudUpload)
    ->ArgNames({"bare", "scale"})
    ->ArgsProduct({{0, 1}, {1, 75}})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
