/*
 * Checks the cached session, builds the client's request from the caller's data and returns the
 * client's response as it came. A failed check ends the call before the client is reached. The
 * session is copied at construction and replaced on each change event until Dispose.
 */
#include "backend/storage/CloudStorageHandler.h"

#include <utility>

#include "engine/core/Time.h"

namespace vexa {

namespace {

// Passes the response through unchanged and logs it if it failed. Failures of the session check
// return earlier and are not logged here.
template <class T>
T Logged(T result) {
    if (result.Failed()) engine::Log::Error(result.Exception()->ToString());
    return result;
}

}  // namespace

// The event reports only later changes, so the session already present is copied first.
CloudStorageHandler::CloudStorageHandler(ISessionHandler& sessionHandler, GameServerClient& client)
    : session_(sessionHandler.Session()), client_(client), sessionHandler_(sessionHandler) {
    onSessionChange_ = sessionHandler_.OnSessionChange().Subscribe([this] { session_ = sessionHandler_.Session(); });
}

CloudStorageHandler::~CloudStorageHandler() = default;

void CloudStorageHandler::Dispose() {
    onSessionChange_.Reset();
}

// An expired refresh token fails the check even while the session token itself is still valid.
Response<> CloudStorageHandler::ValidateSession() const {
    // With no session at all this fails like an expired one rather than ending the caller with a throw.
    if (session_ == nullptr || session_->IsExpired(engine::Time::wallClock()) ||
        session_->IsRefreshExpired(engine::Time::wallClock())) {
        return Response<>(BackendError::General("Unexpected session state. Session or refresh token expired."));
    }
    return Response<>();
}

engine::Task<Response<std::vector<StorageObjectAck>>> CloudStorageHandler::Save(std::vector<StorageEntry> entries) {
    if (const Response<> check = ValidateSession(); check.Failed()) {
        co_return Response<std::vector<StorageObjectAck>>(check.Exception());
    }
    std::vector<StorageWrite> objects;
    objects.reserve(entries.size());
    for (auto& entry : entries) {
        StorageWrite write;
        write.collection = std::move(entry.Collection);
        write.key = std::move(entry.Key);
        write.value = std::move(entry.Data);
        objects.push_back(std::move(write));
    }
    co_return Logged(co_await client_.WriteStorageObjects(session_, std::move(objects)));
}

engine::Task<Response<std::vector<StorageObject>>> CloudStorageHandler::Load(StorageFileInfo fileInfo) {
    if (const Response<> check = ValidateSession(); check.Failed()) {
        co_return Response<std::vector<StorageObject>>(check.Exception());
    }
    std::vector<StorageObjectId> ids;
    ids.reserve(fileInfo.size());
    // The pair holds the key first, but the object id takes the collection first: {"slot1",
    // "saves"} becomes collection "saves", key "slot1".
    for (auto& [key, collection] : fileInfo)
        ids.push_back({std::move(collection), std::move(key), session_->UserId(), std::string()});
    co_return Logged(co_await client_.ReadStorageObjects(session_, std::move(ids)));
}

// The ids are held by reference across the await, so the caller's vector must stay alive until the
// task ends. A failed session check leaves them untouched.
engine::Task<Response<>> CloudStorageHandler::Delete(std::vector<StorageObjectId>& ids) {
    if (const Response<> check = ValidateSession(); check.Failed()) co_return check;
    for (auto& id : ids)
        id.userId = session_->UserId();
    co_return Logged(co_await client_.DeleteStorageObjects(session_, ids));
}

}  // namespace vexa
