#include "engine/prefs/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <utility>

namespace engine {

Result<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& folder, Kind kind, int waitMs) {
    // The folder rather than a file in it: nothing to create, to leave behind or to lose track of.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Fail("Could not open the data folder " + folder.string() + ": " + std::strerror(errno));
    const int operation = (kind == Kind::Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB;
    // flock has no time limit of its own; the wait is as long as the store's for a lock on its file.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    while (::flock(fd, operation) != 0) {
        const int error = errno;
        if (error == EINTR) continue;
        if (error != EWOULDBLOCK) {
            ::close(fd);
            return DataFolderLock(
                -1, "the data folder " + folder.string() + " cannot be locked (" + std::strerror(error) + ")");
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            ::close(fd);
            return Fail("the data folder " + folder.string() + " is in use by another copy of the game");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return DataFolderLock(fd, "");
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), whyNotHeld_(std::move(other.whyNotHeld_)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        whyNotHeld_ = std::move(other.whyNotHeld_);
    }
    return *this;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
