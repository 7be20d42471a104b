// An HTTP server on 127.0.0.1 for tests of the web client and its users: routes are registered on `server()` before
// Start; a handler can hold its request until the test releases it, so a "slow server" needs no clock at all.
#pragma once

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace vexa::test {

class LoopbackHttpServer {
public:
    LoopbackHttpServer();
    // Releases every held request, then stops the server.
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    httplib::Server& server() { return server_; }
    // Binds a free port; connections are accepted from then on.
    void Start();
    // "http://127.0.0.1:PORT" + path.
    std::string Url(std::string_view path) const;

    // Called inside a handler: blocks that handler until Release or the server stops. Returns false when the
    // server is stopping (the answer will not reach anyone).
    bool HoldRequest();
    void Release();
    // How many handlers are blocked in HoldRequest right now.
    int held() const;
    // Blocks until at least `count` handlers are held; false if that did not happen within a generous cap (a
    // broken client), so a failing test ends instead of hanging.
    bool WaitUntilHeld(int count) const;

    // An address on the loopback where nothing listens, so connecting is refused.
    static std::string RefusingUrl(std::string_view path);

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    bool released_ = false;
    bool stopping_ = false;
    int held_ = 0;
};

}  // namespace vexa::test
