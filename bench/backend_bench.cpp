// One cloud-storage round trip against the local game server on loopback: a write of one save-sized object and
// its read back, through the game-server client and the engine's main-thread inbox, frames run until each answer.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "backend/client/GameServerClient.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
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

template <class T>
T Await(const engine::Task<T>& task) {
    while (!task.IsCompleted()) {
        engine::Engine::Get().Tick(1.0 / 60.0);
        if (!task.IsCompleted()) std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    return task.Get();
}

void StorageWriteAndRead(benchmark::State& state) {
    engine::ProcessState::ResetAll();
    engine::Log::SetConsole(false);
    engine::Engine::Get().scenes().CreateScene("Bench", -1);
    static LoopbackServer server;
    ServerEndpoint endpoint;
    endpoint.port = server.port();
    endpoint.serverKey = "defaultkey";
    GameServerClient client(endpoint);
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

}  // namespace

BENCHMARK_MAIN();
