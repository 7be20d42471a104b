/*
 * Each ask lives in its own shared record, which the wrapper's callback fills in and the queries
 * read. The constructor makes the first ask, so the record is never null afterwards.
 */
#include "backend/cloudsave/ConnectionService.h"

#include "engine/app/Application.h"
#include "engine/core/TaskCompletionSource.h"

namespace vexa {

struct ConnectionService::Ask {
    bool received = false;
    bool answered = false;
    engine::TaskCompletionSource<void> done;
};

ConnectionService::ConnectionService(IKorvelWrapper& korvelWrapper) : korvelWrapper_(korvelWrapper) {
    CacheServerTime();
}

ConnectionService::~ConnectionService() {
    ask_->done.TrySetCanceled();
}

void ConnectionService::CacheServerTime() {
    if (ask_ && !ask_->answered) return;
    auto ask = std::make_shared<Ask>();
    // Carries the last result over, so a connection that was up does not drop while the new ask
    // waits.
    ask->received = ask_ && ask_->received;
    ask_ = ask;
    korvelWrapper_.GetServerTime([ask](std::int64_t time) {
        ask->received = time != -1;
        ask->answered = true;
        // Completed last, so whoever resumes here already reads the new result.
        ask->done.TrySetResult();
    });
}

engine::Task<> ConnectionService::ServerTimeAnswered() const {
    return ask_->done.Task();
}

bool ConnectionService::ServerTimeReceived() const {
    return ask_->received;
}

bool ConnectionService::HasConnection() const {
    return ServerTimeReceived() &&
           engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

}  // namespace vexa
