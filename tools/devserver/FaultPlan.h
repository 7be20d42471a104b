// Faults the local server plays on its next requests to a path, so tests can see what the game does with them:
// an answer with a status, a dropped connection, an answer held past a delay. Thread-safe.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace vexa::devserver {

enum class FaultKind { Status, Drop, Delay };

struct Fault {
    std::string path;  // exact request path, without the query
    FaultKind kind = FaultKind::Status;
    int status = 500;
    int delayMilliseconds = 0;
    int times = 1;  // how many requests it applies to
};

class FaultPlan {
public:
    void Add(Fault fault);
    void Clear();
    // The first fault planned for the path, counted as used.
    std::optional<Fault> Take(const std::string& path);

private:
    std::mutex mutex_;
    std::vector<Fault> faults_;
};

}  // namespace vexa::devserver
