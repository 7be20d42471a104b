#include "tests/support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

#include "tests/support/PollUntil.h"

namespace vexa::test {

LoopbackHttpServer::LoopbackHttpServer() = default;

LoopbackHttpServer::~LoopbackHttpServer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    server_.stop();
    if (thread_.joinable()) thread_.join();
}

void LoopbackHttpServer::Start() {
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("the loopback server could not bind a port");
    // The port already listens once bound, so connections made before the loop starts simply wait in its backlog.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() is a no-op until the loop runs, so the destructor could otherwise wait on a loop nobody stops.
    EXPECT_TRUE(PollUntil(
        "the loopback server runs", [this] { return server_.is_running(); }, Poll::RealTimeAlone()));
}

std::string LoopbackHttpServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

bool LoopbackHttpServer::HoldRequest() {
    std::unique_lock lock(mutex_);
    ++held_;
    changed_.notify_all();
    changed_.wait(lock, [this] { return released_ || stopping_; });
    --held_;
    return !stopping_;
}

void LoopbackHttpServer::Release() {
    {
        std::lock_guard lock(mutex_);
        released_ = true;
    }
    changed_.notify_all();
}

int LoopbackHttpServer::held() const {
    std::lock_guard lock(mutex_);
    return held_;
}

bool LoopbackHttpServer::WaitUntilHeld(int count) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(30), [&] { return held_ >= count || stopping_; }) &&
           held_ >= count;
}

std::string LoopbackHttpServer::RefusingUrl(std::string_view path) {
    // A port the kernel just handed out and that nobody listens on: bound, never listened, closed.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    int port = 0;
    if (fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
        socklen_t len = sizeof addr;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0) port = ntohs(addr.sin_port);
    }
    if (fd >= 0) close(fd);
    return "http://127.0.0.1:" + std::to_string(port) + std::string(path);
}

}  // namespace vexa::test
