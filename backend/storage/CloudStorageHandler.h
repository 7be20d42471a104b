// The storage service over the game-server client: the session is the one the session handler last restored, and
// it is checked for expiry before each call.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "backend/core/TypedJson.h"
#include "backend/session/ISessionHandler.h"
#include "backend/storage/ICloudStorageService.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"

namespace vexa {

class CloudStorageHandler : public ICloudStorageService {
public:
    // The session handler and client must outlive the handler.
    CloudStorageHandler(ISessionHandler& sessionHandler, GameServerClient& client);
    ~CloudStorageHandler() override;

    engine::Task<Response<std::vector<StorageObjectAck>>> Save(std::vector<StorageEntry> entries) override;
    engine::Task<Response<std::vector<StorageObject>>> Load(StorageFileInfo fileInfo) override;
    engine::Task<Response<>> Delete(std::vector<StorageObjectId>& ids) override;

    // Each value read as JSON into a T, in the server's order; a value that does not read fails the whole load.
    template <class T>
    engine::Task<Response<std::vector<T>>> LoadAs(StorageFileInfo fileInfo) {
        const Response<std::vector<StorageObject>> loaded = co_await Load(std::move(fileInfo));
        if (loaded.Failed()) co_return Response<std::vector<T>>(loaded.Exception());
        std::vector<T> values;
        for (const auto& object : loaded.Payload()) {
            engine::Result<T> read = TypedJson::Read<T>(object.value);
            if (!read) {
                auto error = BackendError::General(read.error().message);
                engine::Log::Error(error->ToString());
                co_return Response<std::vector<T>>(error);
            }
            values.push_back(std::move(*read));
        }
        co_return Response<std::vector<T>>(std::move(values));
    }

    // Stops following the session handler; the cached session stays.
    void Dispose();

private:
    // Fails when there is no session, or it or its refresh token has expired.
    Response<> ValidateSession() const;

    ServerSessionPtr session_;
    GameServerClient& client_;
    ISessionHandler& sessionHandler_;
    engine::Subscription onSessionChange_;
};

}  // namespace vexa
