// The local game server as a child process on 127.0.0.1 with a free port and an in-memory store, for tests that
// talk to the server over real HTTP; faults are planned through its control routes.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace vexa::test {

class DevServerProcess {
public:
    // Starts `binary` and waits for the address it prints; ok() is false when that failed.
    explicit DevServerProcess(const std::string& binary, const std::string& serverKey = "defaultkey");
    // Ends the process.
    ~DevServerProcess();
    DevServerProcess(const DevServerProcess&) = delete;
    DevServerProcess& operator=(const DevServerProcess&) = delete;

    bool ok() const { return port_ > 0; }
    int port() const { return port_; }
    // "http://127.0.0.1:PORT".
    std::string BaseUrl() const;

    // The next `times` requests to `path` get that answer status, a dropped connection, or an answer held that
    // many milliseconds.
    bool FailWithStatus(std::string_view path, int status, int times = 1);
    bool DropConnection(std::string_view path, int times = 1);
    bool Delay(std::string_view path, int milliseconds, int times = 1);
    // Moves the server's clock, so the tokens it issued expire.
    bool AdvanceClock(long long seconds);

private:
    bool Control(const std::string& path, const std::string& body);

    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace vexa::test
