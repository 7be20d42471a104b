// Writes, reads and deletes the session user's storage objects on the game server.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "backend/client/GameServerClient.h"
#include "backend/core/Response.h"
#include "backend/storage/StorageEntry.h"
#include "engine/core/Task.h"

namespace vexa {

// Key -> collection, one object per pair, in this order.
using StorageFileInfo = std::vector<std::pair<std::string, std::string>>;

class ICloudStorageService {
public:
    virtual ~ICloudStorageService() = default;
    virtual engine::Task<Response<std::vector<StorageObjectAck>>> Save(std::vector<StorageEntry> entries) = 0;
    virtual engine::Task<Response<std::vector<StorageObject>>> Load(StorageFileInfo fileInfo) = 0;
    // The ids' user ids are set to the session's user, in place.
    virtual engine::Task<Response<>> Delete(std::vector<StorageObjectId>& ids) = 0;
};

}  // namespace vexa
