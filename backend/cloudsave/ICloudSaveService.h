// Keeps a copy of the player's save records in the player's own storage on the game server and brings it back.
#pragma once

#include <cstdint>
#include <vector>

#include "backend/cloudsave/CloudRecord.h"
#include "backend/core/Response.h"
#include "backend/session/ISessionHandler.h"
#include "engine/core/Task.h"

namespace vexa {

class ICloudSaveService {
public:
    virtual ~ICloudSaveService() = default;
    // Replaces the local record texts with the cloud copy and restarts the game.
    virtual engine::Task<Response<>> DownloadAsync() = 0;
    // The cloud copy read into new record objects, one per record the cloud holds; the local store is untouched.
    virtual engine::Task<Response<std::vector<CloudRecord>>> GetCloudSaveAsync() = 0;
    // Writes the whole cloud copy from the records in memory.
    virtual engine::Task<Response<>> UploadAsync() = 0;
    virtual engine::Task<Response<bool>> HasCloudSaveAsync() = 0;
    virtual void SetSessionService(ISessionHandler& sessionService) = 0;
    // Whether a storage read for the player succeeds, whether or not a copy exists.
    virtual engine::Task<Response<bool>> IsUserActive() = 0;
};

}  // namespace vexa
