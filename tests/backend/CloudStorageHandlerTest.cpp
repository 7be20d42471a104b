/*
 * Runs the storage handler against the development server and checks what gets stored, for which
 * user, and how failures come back. The handler takes its session from the session handler, which
 * the fixture restores before each test. Where a test needs a versioned write or a look past the
 * handler, it calls the client directly with the same session. Argument order differs between the
 * types: Save entries give key, value and collection, while StorageObjectId and StorageWrite start
 * with the collection.
 */
#include "backend/storage/CloudStorageHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "backend/auth/AuthHandler.h"
#include "backend/auth/MockAuthProvider.h"
#include "backend/session/SessionHandler.h"
#include "tests/backend/DevServerFixture.h"
#include "tests/backend/RecordingLogger.h"
#include "tests/backend/ServerFaultCases.h"

namespace vexa {
namespace {

class CloudStorageHandlerTest : public test::DevServerFixture {
protected:
    // Each object is built on references to the ones before it, so the order matters. Without the
    // restore at the end there would be no session, and the handler's calls would fail before any
    // storage is touched.
    void SetUp() override {
        DevServerFixture::SetUp();
        auth_ = std::make_unique<AuthHandler>("1.0.0", *client_, logger_, provider_);
        sessions_ = std::make_unique<SessionHandler>(engine::CancellationTokenSource(), *auth_, *client_, logger_);
        storage_ = std::make_unique<CloudStorageHandler>(*sessions_, *client_);
        ASSERT_FALSE(Await(sessions_->RestoreSession()).Failed());
    }
    // Takes the objects down in reverse, so none is left referring to a destroyed one, and does so
    // before the base fixture ends, since they also refer to its client.
    void TearDown() override {
        storage_.reset();
        sessions_.reset();
        auth_.reset();
        DevServerFixture::TearDown();
    }

    // Reads past the handler, so a check on Delete does not lean on Load. The caller has to fill
    // in the user id here. A failed read is reported but does not stop the test.
    std::vector<StorageObject> ReadDirect(std::vector<StorageObjectId> ids) {
        const auto read = Await(client_->ReadStorageObjects(sessions_->Session(), std::move(ids)));
        EXPECT_FALSE(read.Failed());
        return read.Payload();
    }

    test::RecordingLogger logger_;
    MockAuthProvider provider_;
    std::unique_ptr<AuthHandler> auth_;
    std::unique_ptr<SessionHandler> sessions_;
    std::unique_ptr<CloudStorageHandler> storage_;
};

TEST_F(CloudStorageHandlerTest, SaveWritesEveryEntryOwnerOnlyAndLoadSkipsWhatIsMissing) {
    const auto acks = Await(storage_->Save({{"PLAYER_SAVE", R"({"level":3})", "Default"},
                                            {"QUEST_SAVE", R"({"claimed":[1,2]})", "Default"},
                                            {"PLAYER_SAVE", R"({"other":true})", "Other"}}));
    ASSERT_FALSE(acks.Failed()) << acks.Exception()->ToString();
    // One answer comes back for each entry, in the order of the entries, which is why index 1 is
    // QUEST_SAVE.
    ASSERT_EQ(acks.Payload().size(), 3u);
    EXPECT_EQ(acks.Payload()[1].key, "QUEST_SAVE");
    EXPECT_EQ(acks.Payload()[1].userId, sessions_->Session()->UserId());

    const auto loaded = Await(storage_->Load({{"PLAYER_SAVE", "Default"}, {"GENERAL_SAVE", "Default"}}));
    ASSERT_FALSE(loaded.Failed());
    // GENERAL_SAVE was not saved, and it is left out instead of failing the load or leaving an
    // empty slot. Callers therefore have to match results by key, not by position.
    ASSERT_EQ(loaded.Payload().size(), 1u);
    const StorageObject& player = loaded.Payload()[0];
    // The third entry has the same key in the collection \"Other\", and this value shows that it
    // did not overwrite the one in \"Default\".
    EXPECT_EQ(player.value, R"({"level":3})");
    EXPECT_EQ(player.collection, "Default");
    EXPECT_EQ(player.userId, sessions_->Session()->UserId());
    EXPECT_EQ(player.permissionRead, 1);
    EXPECT_EQ(player.permissionWrite, 1);
    // Times in RFC 3339, as the API gives them to REST clients.
    const std::regex utc(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}(\.\d+)?Z)");
    EXPECT_TRUE(std::regex_match(player.createTime, utc)) << player.createTime;
    EXPECT_TRUE(std::regex_match(player.updateTime, utc)) << player.updateTime;

    // Without a version a second save replaces the value whatever is there.
    ASSERT_FALSE(Await(storage_->Save({{"PLAYER_SAVE", R"({"level":4})", "Default"}})).Failed());
    const auto again = Await(storage_->Load({{"PLAYER_SAVE", "Default"}}));
    ASSERT_EQ(again.Payload().size(), 1u);
    EXPECT_EQ(again.Payload()[0].value, R"({"level":4})");
    EXPECT_NE(again.Payload()[0].version, player.version);
}

TEST_F(CloudStorageHandlerTest, AnExpiredSessionFailsEveryCallWithoutAskingTheServer) {
    // The fault serves as a probe: the first storage request to reach the server would use it up,
    // and the direct read at the end would then not get its 500.
    ASSERT_TRUE(server_->FailWithStatus("/v2/storage", 500));
    // One second past the expiry of the refresh token, not just of the session, so renewing the
    // session is no way out.
    wallClock_->Set(sessions_->Session()->RefreshExpireTime() + 1);
    std::vector<StorageObjectId> ids = {{"Default", "PLAYER_SAVE", "someone", ""}};
    const std::string expected = "Unexpected session state. Session or refresh token expired.";
    EXPECT_EQ(Await(storage_->Save({{"K", "{}", "Default"}})).Exception()->Message(), expected);
    EXPECT_EQ(Await(storage_->Load({{"K", "Default"}})).Exception()->Message(), expected);
    EXPECT_EQ(Await(storage_->Delete(ids)).Exception()->Message(), expected);
    // This refusal is only returned, whereas a failure answered by the server is also logged.
    EXPECT_TRUE(Logged(engine::LogType::Error).empty());
    // The planned fault is still waiting: no call reached the server.
    wallClock_->Set(1'700'000'000);
    const auto direct = Await(client_->ReadStorageObjects(sessions_->Session(), {}));
    ASSERT_TRUE(direct.Failed());
    EXPECT_EQ(direct.Exception()->StatusCode(), 500);
}

// Delete writes the session user's id into the caller's own vector, so the ids passed in are
// changed afterwards. Here \"another-user\" is replaced and the session user's PLAYER_SAVE is the
// one removed.
TEST_F(CloudStorageHandlerTest, DeleteActsForTheSessionUserWhateverTheIdsSay) {
    ASSERT_FALSE(Await(storage_->Save({{"PLAYER_SAVE", "{}", "Default"}, {"QUEST_SAVE", "{}", "Default"}})).Failed());
    std::vector<StorageObjectId> ids = {{"Default", "PLAYER_SAVE", "another-user", ""}};
    ASSERT_FALSE(Await(storage_->Delete(ids)).Failed());
    EXPECT_EQ(ids[0].userId, sessions_->Session()->UserId());
    // Both keys are asked for, and the one result shows that the delete took the named key and
    // left its neighbour.
    const auto left = ReadDirect({{"Default", "PLAYER_SAVE", sessions_->Session()->UserId(), ""},
                                  {"Default", "QUEST_SAVE", sessions_->Session()->UserId(), ""}});
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].key, "QUEST_SAVE");
}

TEST_F(CloudStorageHandlerTest, ServerFailuresAreLoggedAndReturnedWithTheirKind) {
    using test::ServerFault;
    const auto cases = test::ServerFaultCases({ServerFault::Status500, ServerFault::Status401, ServerFault::Dropped});
    for (const test::ServerFaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared in every round, so the count below covers this case's single error and not those
        // of earlier rounds.
        ClearLog();
        ASSERT_TRUE(c.Plan(*server_, "/v2/storage"));
        const auto result = Await(storage_->Save({{"PLAYER_SAVE", "{}", "Default"}}));
        ASSERT_TRUE(result.Failed());
        EXPECT_EQ(result.Exception()->Kind(), c.kind);
        EXPECT_EQ(result.Exception()->StatusCode(), c.status);
        EXPECT_EQ(CountLogged(engine::LogType::Error), 1);
    }
}

// A failed version check is the server's invalid-argument answer (400, code 3), not a conflict or a lost request.
TEST_F(CloudStorageHandlerTest, AStaleVersionComesBackAsTheServersInvalidArgumentAnswer) {
    ASSERT_FALSE(Await(storage_->Save({{"PLAYER_SAVE", "{}", "Default"}})).Failed());
    // The null check leaves just this lambda, not the test, but that is enough to keep the lines
    // after it from reading through a null error.
    auto expectVersionCheckFailure = [](const BackendErrorPtr& error) {
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->Kind(), BackendErrorKind::ServerResponse);
        EXPECT_EQ(error->StatusCode(), 400);
        EXPECT_EQ(error->ServerCode(), 3);
        EXPECT_NE(error->Message().find("version check failed"), std::string::npos) << error->Message();
    };
    StorageWrite stale{"Default", "PLAYER_SAVE", R"({"x":1})", "not-the-version"};
    const auto refused = Await(client_->WriteStorageObjects(sessions_->Session(), {stale}));
    ASSERT_TRUE(refused.Failed());
    expectVersionCheckFailure(refused.Exception());

    ClearLog();
    // The empty user id is filled in by Delete, while the version is passed on as given, which is
    // what makes the server refuse.
    std::vector<StorageObjectId> ids = {{"Default", "PLAYER_SAVE", "", "not-the-version"}};
    const auto notDeleted = Await(storage_->Delete(ids));
    ASSERT_TRUE(notDeleted.Failed());
    expectVersionCheckFailure(notDeleted.Exception());
    EXPECT_EQ(CountLogged(engine::LogType::Error), 1);

    // Neither the refused write nor the refused delete may have touched the record, so the first
    // value is still there.
    const auto kept = ReadDirect({{"Default", "PLAYER_SAVE", sessions_->Session()->UserId(), ""}});
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].value, "{}");
}

// The version depends on the stored bytes, not on the number of saves. Level 1 saved twice gives
// the same version, level 2 a new one. Level 3 is written over level 2's version and accepted;
// level 4 names level 1's version, gets a 400, and level 3 stays.
TEST_F(CloudStorageHandlerTest, TheVersionFollowsTheValueAndGuardsAWrite) {
    ASSERT_FALSE(Await(storage_->Save({{"PLAYER_SAVE", R"({"level":1})", "Default"}})).Failed());
    const std::string first = Await(storage_->Load({{"PLAYER_SAVE", "Default"}})).Payload().at(0).version;
    // The same bytes saved again keep their version; other bytes get another one.
    const auto same = Await(storage_->Save({{"PLAYER_SAVE", R"({"level":1})", "Default"}}));
    ASSERT_FALSE(same.Failed());
    EXPECT_EQ(same.Payload().at(0).version, first);
    const auto other = Await(storage_->Save({{"PLAYER_SAVE", R"({"level":2})", "Default"}}));
    ASSERT_FALSE(other.Failed());
    EXPECT_NE(other.Payload().at(0).version, first);

    // A write over the version read goes through; over the one before, it is refused.
    StorageWrite current{"Default", "PLAYER_SAVE", R"({"level":3})", other.Payload().at(0).version};
    EXPECT_FALSE(Await(client_->WriteStorageObjects(sessions_->Session(), {current})).Failed());
    StorageWrite old{"Default", "PLAYER_SAVE", R"({"level":4})", first};
    EXPECT_EQ(Await(client_->WriteStorageObjects(sessions_->Session(), {old})).Exception()->StatusCode(), 400);
    EXPECT_EQ(Await(storage_->Load({{"PLAYER_SAVE", "Default"}})).Payload().at(0).value, R"({"level":3})");
}

// The handler keeps the last session it saw and falls back on it when the session handler has
// none. The 401 shows that the request was sent and the server refused it, unlike the local
// refusal of an expired session, which never leaves the client.
TEST_F(CloudStorageHandlerTest, AfterLogoutThePreviousSessionIsStillUsedAndRefused) {
    ASSERT_FALSE(Await(sessions_->Logout()).Failed());
    ASSERT_EQ(sessions_->Session(), nullptr);
    const auto result = Await(storage_->Load({{"PLAYER_SAVE", "Default"}}));
    ASSERT_TRUE(result.Failed());
    EXPECT_EQ(result.Exception()->StatusCode(), 401);

    // A new restore is followed.
    ASSERT_FALSE(Await(sessions_->RestoreSession()).Failed());
    EXPECT_FALSE(Await(storage_->Load({{"PLAYER_SAVE", "Default"}})).Failed());
}

// This session handler was never restored, so there is no earlier session to fall back on either.
// The lists are empty, yet the calls still fail: a missing session is reported even when there is
// nothing to send.
TEST_F(CloudStorageHandlerTest, WithNoSessionAtAllEveryCallFailsInsteadOfThrowing) {
    SessionHandler empty(engine::CancellationTokenSource(), *auth_, *client_, logger_);
    CloudStorageHandler storage(empty, *client_);
    std::vector<StorageObjectId> ids;
    EXPECT_TRUE(Await(storage.Save({})).Failed());
    EXPECT_TRUE(Await(storage.Load({})).Failed());
    EXPECT_TRUE(Await(storage.Delete(ids)).Failed());
}

TEST_F(CloudStorageHandlerTest, TypedLoadReadsEachValueOrFailsWhole) {
    ASSERT_FALSE(Await(storage_->Save({{"A", R"({"n":1})", "Default"}, {"B", R"({"n":2})", "Default"}})).Failed());
    const auto values = Await(storage_->LoadAs<nlohmann::json>({{"A", "Default"}, {"B", "Default"}}));
    ASSERT_FALSE(values.Failed());
    ASSERT_EQ(values.Payload().size(), 2u);
    // Values come back in the order asked for, so index 1 is B.
    EXPECT_EQ(values.Payload()[1]["n"], 2);

    ClearLog();
    // A holds an object, which cannot be read as an int. The result is an error with an empty
    // payload, not a default value.
    const auto wrongType = Await(storage_->LoadAs<int>({{"A", "Default"}}));
    ASSERT_TRUE(wrongType.Failed());
    EXPECT_TRUE(wrongType.Payload().empty());
    EXPECT_EQ(CountLogged(engine::LogType::Error), 1);
}

TEST_F(CloudStorageHandlerTest, AValueTheStrictReaderRefusesFailsTheTypedLoadWholeWithOneError) {
    // The server stores both (it reads JSON as the library alone does); the kit's reader does not take them.
    const std::string nested = std::string(300, '[') + std::string(300, ']');
    // The first value has a zero byte and an x after a complete object; the byte is added as a
    // char because a string literal would end there. The second nests 300 arrays. A is readable in
    // both rounds, so the empty payload below shows that no partial result is handed out.
    for (const std::string& value : {std::string(R"({"n":1})") + '\0' + "x", R"({"n":1,"deep":)" + nested + "}"}) {
        SCOPED_TRACE(value.substr(0, 20));
        ASSERT_FALSE(Await(storage_->Save({{"A", R"({"n":1})", "Default"}, {"B", value, "Default"}})).Failed());
        ClearLog();
        const auto values = Await(storage_->LoadAs<nlohmann::json>({{"A", "Default"}, {"B", "Default"}}));
        ASSERT_TRUE(values.Failed());
        EXPECT_EQ(values.Exception()->Kind(), BackendErrorKind::General);
        EXPECT_TRUE(values.Payload().empty());
        const auto errors = Logged(engine::LogType::Error);
        ASSERT_EQ(errors.size(), 1u);
        // Searching backwards from position 0 can match only at the start, so this tests the
        // prefix and leaves the rest of the message open.
        EXPECT_EQ(errors[0].rfind("BackendError: not valid JSON: ", 0), 0u) << errors[0];
    }
}

}  // namespace
}  // namespace vexa
