// A fresh engine and a fresh local game server per test, with a client pointed at it and frames run until a task
// is done.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/Application.h"

#include "backend/client/GameServerClient.h"
#include "tests/support/DevServerProcess.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PollUntil.h"

namespace vexa::test {

// A data folder of the test's own (the device id and the token key are files there), removed afterwards.
class TempDataFolder {
public:
    TempDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vexa-backend-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
        engine::Application::SetDataPath(path_);
    }
    ~TempDataFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

private:
    std::filesystem::path path_;
};

class DevServerFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        data_ = std::make_unique<TempDataFolder>();
        server_ = std::make_unique<DevServerProcess>(VEXA_DEVSERVER);
        ASSERT_TRUE(server_->ok()) << "the local server did not start";
        client_ = std::make_unique<GameServerClient>(Endpoint());
    }
    void TearDown() override {
        client_.reset();
        server_.reset();
        EngineFixture::TearDown();
        data_.reset();
    }

    ServerEndpoint Endpoint(double timeoutSeconds = ServerEndpoint::kDefaultTimeoutSeconds) const {
        ServerEndpoint endpoint;
        endpoint.port = server_->port();
        endpoint.serverKey = "defaultkey";
        endpoint.timeoutSeconds = timeoutSeconds;
        return endpoint;
    }

    // Runs frames until `task` is done and returns its value; the bound only keeps a broken client from hanging.
    template <class T>
    T Await(const engine::Task<T>& task) {
        EXPECT_TRUE(PollUntil(
            "the task is done", [&] { return task.IsCompleted(); }, Poll::RealTime()));
        return task.Get();
    }

    std::unique_ptr<TempDataFolder> data_;
    std::unique_ptr<DevServerProcess> server_;
    std::unique_ptr<GameServerClient> client_;
};

}  // namespace vexa::test
