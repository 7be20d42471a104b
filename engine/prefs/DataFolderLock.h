// Keeps a second copy of the game off a data folder another one plays on: an advisory lock on the folder itself, held
// while the object lives and let go by the system when the process ends, however it ends (a kill leaves no stale lock).
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Result.h"

namespace engine {

class DataFolderLock {
public:
    // Exclusive for a game playing on the folder; shared for readers that change nothing, several at once.
    enum class Kind { Exclusive, Shared };

    // Waits up to `waitMs` for another process to let go. Fails when it still holds the folder or the folder cannot
    // be opened. A file system that keeps no locks gives a lock that holds nothing (see held()): refusing to play
    // there would lock the player out for good.
    static Result<DataFolderLock> Acquire(const std::filesystem::path& folder, Kind kind, int waitMs);

    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    bool held() const { return fd_ >= 0; }
    // Why nothing is held, for a warning.
    const std::string& whyNotHeld() const { return whyNotHeld_; }

private:
    DataFolderLock(int fd, std::string whyNotHeld) : fd_(fd), whyNotHeld_(std::move(whyNotHeld)) {}

    int fd_ = -1;
    std::string whyNotHeld_;
};

}  // namespace engine
