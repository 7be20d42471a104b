// The backend counts as reachable when the SDK's server time came back and the network is up (carrier or local).
#pragma once

#include <memory>

#include "backend/cloudsave/IConnectionService.h"
#include "backend/cloudsave/IKorvelWrapper.h"
#include "engine/core/Task.h"

namespace vexa {

class ConnectionService final : public IConnectionService {
public:
    // Asks the server time once, here, without waiting for it: until it answers there is no connection. The
    // wrapper must outlive the service.
    explicit ConnectionService(IKorvelWrapper& korvelWrapper);
    // An ask still unanswered ends cancelled: whatever waits for it goes no further.
    ~ConnectionService() override;
    ConnectionService(const ConnectionService&) = delete;
    ConnectionService& operator=(const ConnectionService&) = delete;

    bool HasConnection() const override;
    // Asks the server time again, so a device that started offline can come online without a new scene; nothing
    // when an ask is under way. The last answer stands until the new one comes.
    void CacheServerTime();
    // Completes on the main thread once the latest ask has its answer (at once when it has).
    engine::Task<> ServerTimeAnswered() const;

    bool ServerTimeReceived() const;

private:
    struct Ask;

    IKorvelWrapper& korvelWrapper_;
    // Shared with the answer, which may come after the service is gone.
    std::shared_ptr<Ask> ask_;
};

}  // namespace vexa
