// The backend counts as reachable when the SDK's server time came back and the network is up (carrier or local).
#pragma once

#include "backend/cloudsave/IConnectionService.h"
#include "backend/cloudsave/IKorvelWrapper.h"

namespace vexa {

class ConnectionService final : public IConnectionService {
public:
    // Asks the server time once, here: the wrapper must outlive the service.
    explicit ConnectionService(IKorvelWrapper& korvelWrapper);

    bool HasConnection() const override;
    // Asks the server time again, so a device that started offline can come online without a new scene; it
    // blocks as the first ask does, so callers choose when (a screen opening, not a frame).
    void CacheServerTime();

    bool ServerTimeReceived() const { return serverTimeReceived_; }

private:
    IKorvelWrapper& korvelWrapper_;
    bool serverTimeReceived_ = false;
};

}  // namespace vexa
