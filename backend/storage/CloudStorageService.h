// The cloud storage handler offered to the game under its service interface.
#pragma once

#include "backend/storage/CloudStorageHandler.h"

namespace vexa {

class CloudStorageService final : public CloudStorageHandler {
public:
    CloudStorageService(ISessionHandler& sessionHandler, GameServerClient& client)
        : CloudStorageHandler(sessionHandler, client) {}
};

}  // namespace vexa
