/*
 * Tests how user metadata is merged, sent to the account and parsed. The handler tests sign in to
 * the local server, send an update by RPC and refresh the account before they compare, because
 * GetMetadata reads the account the session service last fetched. The parser tests need no server
 * and check which texts FromJson accepts. An absent value and a stored default are different
 * things throughout: the first is an empty optional, the second is false or an empty map.
 */
#include "backend/user/UserHandler.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/auth/AuthHandler.h"
#include "backend/auth/MockAuthProvider.h"
#include "backend/session/SessionHandler.h"
#include "backend/user/UserConstants.h"
#include "tests/backend/DevServerFixture.h"
#include "tests/backend/RecordingLogger.h"
#include "tests/support/PollUntil.h"

namespace vexa {
namespace {

using Vars = std::map<std::string, std::string>;

class UserHandlerTest : public test::DevServerFixture {
protected:
    void SetUp() override {
        DevServerFixture::SetUp();
        auth_ = std::make_unique<AuthHandler>("2.7.15.3", *client_, logger_, provider_);
        sessions_ = std::make_unique<SessionHandler>(engine::CancellationTokenSource(), *auth_, *client_, logger_);
        rpc_ = std::make_unique<RpcHandler>(logger_, *client_, *sessions_, engine::CancellationToken());
        users_ = std::make_unique<UserHandler>(logger_, *rpc_, *sessions_);
        ASSERT_FALSE(Await(sessions_->RestoreSession()).Failed());
    }
    void TearDown() override {
        // Taken down in the reverse order of construction, since each object was built with
        // references to the earlier ones.
        users_.reset();
        rpc_.reset();
        sessions_.reset();
        auth_.reset();
        DevServerFixture::TearDown();
    }

    // Sends the update, then reads the account again as the next caller would.
    UserMetadata Update(UserMetadata request) {
        Await(users_->UpdateMetadata(std::move(request)));
        // Without this read GetMetadata would still answer from the account as it was before the
        // update.
        EXPECT_FALSE(Await(sessions_->RefreshAccount()).Failed());
        return users_->GetMetadata();
    }

    test::RecordingLogger logger_;
    MockAuthProvider provider_;
    std::unique_ptr<AuthHandler> auth_;
    std::unique_ptr<SessionHandler> sessions_;
    std::unique_ptr<RpcHandler> rpc_;
    std::unique_ptr<UserHandler> users_;
};

TEST_F(UserHandlerTest, AnUpdateKeepsWhatTheRequestLeavesOpen) {
    struct Case {
        const char* name;
        UserMetadata stored;
        UserMetadata request;
        UserMetadata expected;
    };
    // A missing override keeps the stored one, or becomes false if there is none. A map replaces
    // the stored map whole: {"a": "1"} over {"x": "y"} leaves no "x". An empty map counts as left
    // open and keeps {"x": "y"}, while an explicit false does replace true.
    const std::vector<Case> cases = {
        {"nothing stored, a map", {}, {std::nullopt, Vars{{"a", "1"}}}, {false, Vars{{"a", "1"}}}},
        {"nothing stored, nothing asked", {}, {}, {false, Vars{}}},
        {"stored override, no override asked",
         {true, Vars{{"x", "y"}}},
         {std::nullopt, Vars{{"a", "1"}}},
         {true, Vars{{"a", "1"}}}},
        {"an empty map keeps the stored one", {true, Vars{{"x", "y"}}}, {false, Vars{}}, {false, Vars{{"x", "y"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // What the account holds before: written whole, then read back.
        if (c.stored.Override) {
            ASSERT_EQ(Update(c.stored), c.stored);
        }
        EXPECT_EQ(Update(c.request), c.expected);
        EXPECT_TRUE(logger_.errors.empty());
        // The next case starts from an account without either value.
        const nlohmann::json cleared = {{"override", nullptr}, {"last_session", nullptr}};
        ASSERT_FALSE(Await(rpc_->SendRequest(UserConstants::UPDATE_METADATA, cleared)).Failed());
        ASSERT_FALSE(Await(sessions_->RefreshAccount()).Failed());
        ASSERT_EQ(users_->GetMetadata(), UserMetadata{});
    }
}

TEST_F(UserHandlerTest, TheSessionVariablesBecomeTheLastSession) {
    users_->UpdateSessionVariables();
    // Nobody waits for it: frames run while the account is read again.
    UserMetadata stored;
    // Waits for at most 100 frames and reads the account again on each, so the test ends as soon
    // as the update has arrived and fails if it never does.
    ASSERT_TRUE(test::PollUntil(
        "the account holds the last session", [&] { return stored.LastSession.has_value(); },
        test::Poll::Frames(100, [&](int) {
            ASSERT_FALSE(Await(sessions_->RefreshAccount()).Failed());
            stored = users_->GetMetadata();
        })));
    EXPECT_EQ(stored.LastSession->at("version"), "2.7.15");
    EXPECT_EQ(stored.LastSession->at("test_group"), "3");
    // No override was stored or asked for, so the update wrote the default false, which is not the
    // same as leaving it absent.
    EXPECT_EQ(stored.Override, false);
}

TEST(UserMetadataTest, ReadsTheAccountsMetadataOrRefusesIt) {
    struct Case {
        const char* text;
        bool reads;
        UserMetadata expected;
    };
    // Null reads as absent and unknown keys are skipped, but one value of the wrong type refuses
    // the whole text: a version of 3 instead of "3" is enough.
    const std::vector<Case> cases = {
        {"{}", true, {}},
        {R"({"override":true,"last_session":{"version":"1.2.3"},"other":[1]})",
         true,
         {true, Vars{{"version", "1.2.3"}}}},
        {R"({"override":null,"last_session":null})", true, {}},
        {R"({"override":"yes"})", false, {}},
        {R"({"last_session":{"version":3}})", false, {}},
        {R"({"last_session":[]})", false, {}},
        {"[]", false, {}},
        {"", false, {}},
        {R"({"override":)", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto read = UserMetadata::FromJson(c.text);
        // Has to stop the test on a mismatch, since the next line dereferences the result.
        ASSERT_EQ(read.has_value(), c.reads);
        if (c.reads) EXPECT_EQ(*read, c.expected);
    }
}

TEST(UserMetadataTest, TextsTheStrictReaderRefusesAreNoObjectEither) {
    const std::string stored = R"({"override":true,"last_session":{"version":"1.2.3"}})";
    // The base text reads by itself, so the refusal of its first variant below comes from what is
    // appended to it.
    ASSERT_TRUE(UserMetadata::FromJson(stored).has_value());
    // 300 arrays inside each other, closed properly: the text is well formed and only its depth
    // can be the reason to refuse it.
    const std::string nested = std::string(300, '[') + std::string(300, ']');
    for (const std::string& text :
         {stored + '\0' + "x", R"({"override":true,"deep":)" + nested + "}", std::string(R"({"override":)")}) {
        SCOPED_TRACE(text.substr(0, 40));
        const auto read = UserMetadata::FromJson(text);
        ASSERT_FALSE(read.has_value());
        // The three causes, trailing data, depth and a cut-off text, share one message, so a
        // caller cannot tell from it which one occurred.
        EXPECT_EQ(read.error().message, "the metadata is not a JSON object");
    }
}

}  // namespace
}  // namespace vexa
