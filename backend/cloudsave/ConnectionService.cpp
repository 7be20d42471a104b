#include "backend/cloudsave/ConnectionService.h"

#include "engine/app/Application.h"

namespace vexa {

ConnectionService::ConnectionService(IKorvelWrapper& korvelWrapper) : korvelWrapper_(korvelWrapper) {
    CacheServerTime();
}

void ConnectionService::CacheServerTime() {
    serverTimeReceived_ = korvelWrapper_.GetServerTime() != -1;
}

bool ConnectionService::HasConnection() const {
    return serverTimeReceived_ &&
           engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

}  // namespace vexa
