/*
 * Loads the authored server record and checks the endpoint built from it, first as authored and
 * then with environment variables overriding it. ServerEndpoint::From looks at the variables on
 * each call, so the test sets them between calls and builds a new endpoint every time.
 */
#include "backend/core/ServerRecord.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "backend/client/ServerEndpoint.h"
#include "engine/content/Assets.h"
#include "tests/support/EngineFixture.h"

namespace vexa {
namespace {

class ServerRecordTest : public test::EngineFixture {
protected:
    // Environment variables belong to the whole process, so they are removed here, where it also
    // happens after a failed ASSERT, and cannot reach a later test.
    void TearDown() override {
        unsetenv("VEXA_SERVER");
        unsetenv("VEXA_SERVER_KEY");
        EngineFixture::TearDown();
    }
};

TEST_F(ServerRecordTest, TheAuthoredRecordIsTheDefaultAndSettingsMoveTheGameToAnotherServer) {
    auto record = engine::Assets::Load<ServerRecord>("assets/backend/ServerRecord.json");
    ASSERT_TRUE(record) << record.error().message;
    ServerConfigRecord* config = (*record)->Config();
    ASSERT_NE(config, nullptr);
    // Compares pointers: the configuration in use is the production entry itself, not an equal
    // copy.
    EXPECT_EQ(config, (*record)->Production());

    const ServerEndpoint authored = ServerEndpoint::From(*config);
    EXPECT_EQ(authored.scheme, config->Protocol());
    EXPECT_EQ(authored.host, config->Host());
    EXPECT_EQ(authored.port, config->Port());
    EXPECT_EQ(authored.serverKey, config->Key());

    setenv("VEXA_SERVER", "http://127.0.0.1:7351", 1);
    setenv("VEXA_SERVER_KEY", "from-setting", 1);
    const ServerEndpoint moved = ServerEndpoint::From(*config);
    EXPECT_EQ(moved.BaseUrl(), "http://127.0.0.1:7351");
    EXPECT_EQ(moved.serverKey, "from-setting");

    // An address that does not read leaves the authored one.
    setenv("VEXA_SERVER", "somewhere", 1);
    // The key setting is still in force, so just the address is compared.
    EXPECT_EQ(ServerEndpoint::From(*config).BaseUrl(), authored.BaseUrl());
}

}  // namespace
}  // namespace vexa
