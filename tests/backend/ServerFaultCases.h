// The server faults the suites drive the local game server with, each with the error kind and status a client must
// end with, so every suite that exercises a route checks the same table.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "backend/core/BackendError.h"
#include "tests/support/DevServerProcess.h"

namespace vexa::test {

enum class ServerFault { Status500, Status401, Dropped, Late };

struct ServerFaultCase {
    const char* name;
    ServerFault fault;
    BackendErrorKind kind;
    int status;

    // Plans the fault for the next request to `path`. A late answer comes well after any limit the suites set.
    bool Plan(DevServerProcess& server, const std::string& path) const {
        switch (fault) {
            case ServerFault::Status500:
                return server.FailWithStatus(path, 500);
            case ServerFault::Status401:
                return server.FailWithStatus(path, 401);
            case ServerFault::Dropped:
                return server.DropConnection(path);
            case ServerFault::Late:
                return server.Delay(path, 3000);
        }
        return false;
    }
};

// The cases for `faults`, in the order given.
inline std::vector<ServerFaultCase> ServerFaultCases(std::initializer_list<ServerFault> faults) {
    std::vector<ServerFaultCase> cases;
    for (ServerFault fault : faults) {
        switch (fault) {
            case ServerFault::Status500:
                cases.push_back({"500", fault, BackendErrorKind::ServerResponse, 500});
                break;
            case ServerFault::Status401:
                cases.push_back({"401", fault, BackendErrorKind::ServerResponse, 401});
                break;
            case ServerFault::Dropped:
                cases.push_back({"dropped", fault, BackendErrorKind::HttpRequest, 0});
                break;
            case ServerFault::Late:
                cases.push_back({"late", fault, BackendErrorKind::HttpRequest, 0});
                break;
        }
    }
    return cases;
}

}  // namespace vexa::test
