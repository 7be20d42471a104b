// A world on the virtual clock with the publishing SDK's native side faked and its services unreachable, for the
// suites that start the SDK and read what it sent.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "platform/AdMediation.h"
#include "platform/Attribution.h"
#include "platform/FakeAdMediation.h"
#include "platform/FakeAttribution.h"
#include "platform/FakeNativeBridge.h"
#include "platform/NativeBridge.h"
#include "platform/NativeMessages.h"
#include "publishing/KorvelManager.h"
#include "publishing/KorvelServiceSettings.h"
#include "tests/engine/prefs/TempFolder.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/PollUntil.h"

namespace vexa::test {

class KorvelFixture : public EngineFixture {
public:
    // For every suite that starts the SDK, on this fixture or on one of its own: the consent dialog start-up waits
    // for says it is done.
    static void AnswerConsent() {
        platform::NativeMessages::Send(KorvelManager::ObjectName, "GooleCMPCallback", "Done");
    }
    // Frames until the SDK says its start-up has ended. Its requests go to real servers (or are refused by one), so
    // by default the frames wait for real time.
    static PollUntil AwaitStartUp(const Poll& poll = Poll::RealTime()) {
        return PollUntil(
            "the SDK's start-up has ended", [] { return KorvelManager::initialized(); }, poll);
    }

protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Application::SetDataPath(folder_.path());
        platform::NativeBridge::Set(bridge_);
        // The ad network and the attribution stay silent unless a suite plays them.
        platform::AdMediation::Set(std::make_shared<platform::FakeAdMediation>());
        platform::Attribution::Set(std::make_shared<platform::FakeAttribution>());
        settings_.configBaseUrl = LoopbackHttpServer::RefusingUrl("");
        settings_.requestTimeoutSeconds = 60;
    }

    // Start-up to its end on the unreachable services, then one frame of `lastFrame` seconds; the calls it made are
    // forgotten.
    void StartUp(double lastFrame = 1.0 / 60.0) {
        KorvelManager::Init("game-1", nullptr, settings_);
        AnswerConsent();
        ASSERT_TRUE(AwaitStartUp());
        Tick(lastFrame);
        bridge_->calls.clear();
    }

    // How many times the native side was asked for `member`.
    int Calls(const std::string& member) const {
        int n = 0;
        for (const auto& call : bridge_->calls)
            n += call.member == member ? 1 : 0;
        return n;
    }

    struct SentEvent {
        std::string name;
        nlohmann::json record;
    };
    // The events the native side was handed, the session's pings left out.
    std::vector<SentEvent> EventsSent() const {
        std::vector<SentEvent> out;
        for (const auto& call : bridge_->calls) {
            if (call.member != "SendEvent" || call.args.size() < 2) continue;
            const std::string name = std::get<std::string>(call.args[0]);
            if (name != "ping") out.push_back({name, nlohmann::json::parse(std::get<std::string>(call.args[1]))});
        }
        return out;
    }
    std::vector<std::string> EventNamesSent() const {
        std::vector<std::string> names;
        for (const SentEvent& e : EventsSent())
            names.push_back(e.name);
        return names;
    }

    TempFolder folder_;
    std::shared_ptr<platform::FakeNativeBridge> bridge_ = std::make_shared<platform::FakeNativeBridge>();
    KorvelServiceSettings settings_;
};

}  // namespace vexa::test
