// A small local game server for the part of the HTTP API the game uses: device and Google authentication, session
// refresh and logout, the account with its links, storage objects with versions and a few server functions. Its
// storage is SQLite; tests plan faults on it through its /devserver/ routes.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace vexa::devserver {

class DevStore;
class FaultPlan;

struct DevServerOptions {
    std::string database = ":memory:";
    // What clients must send as the Basic credential's user name on authentication; never printed.
    std::string serverKey = "defaultkey";
    std::int64_t tokenSeconds = 3600;
    std::int64_t refreshSeconds = 7 * 24 * 3600;
};

class DevServer {
public:
    explicit DevServer(DevServerOptions options);
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Binds; port 0 takes a free one. The bound port, or -1.
    int Bind(const std::string& host, int port);
    // Serves until Stop.
    void Run();
    void Stop();

private:
    void Routes();
    std::int64_t Now();
    // The owner of the request's bearer token, or none with a 401 answer written.
    std::string Authorize(const httplib::Request& request, httplib::Response& response);
    bool CheckServerKey(const httplib::Request& request, httplib::Response& response);
    // A registration's `username` query: refused with 400 when no account may have it, with 409 when another
    // account has it; an empty one asks for a generated name.
    bool RegistrationNameValid(const httplib::Request& request, httplib::Response& response);
    bool RegistrationNameFree(const std::string& username, httplib::Response& response);
    std::string IssueSession(const std::string& userId, const std::string& varsJson, bool created);
    // Plays a planned fault on the request; true when the request was answered by it.
    bool PlayFault(const httplib::Request& request, httplib::Response& response);

    DevServerOptions options_;
    std::unique_ptr<httplib::Server> server_;
    std::unique_ptr<DevStore> store_;
    std::unique_ptr<FaultPlan> faults_;
    std::mutex storeMutex_;
    std::int64_t clockOffset_ = 0;
    std::atomic<bool> stopping_{false};
};

}  // namespace vexa::devserver
