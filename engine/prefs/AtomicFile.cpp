/*
 * Replaces a file by way of a temporary one, and reads whole files back. WriteFileAtomic goes
 * through create, set mode, write, sync, close, rename and folder sync in that order, and TempFile
 * cleans up on every early return before the rename. A fault armed by a test is held in one static
 * value, which the matching step consumes.
 */
#include "engine/prefs/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/core/ProcessState.h"

namespace engine {
namespace {

AtomicWriteFault& Fault() {
    static AtomicWriteFault fault = AtomicWriteFault::None;
    return fault;
}

// True once per armed fault at the matching step.
bool Injected(AtomicWriteFault step) {
    if (Fault() != step) return false;
    Fault() = AtomicWriteFault::None;
    // The callers report errno, so an injected failure needs a plausible one.
    errno = EIO;
    return true;
}

std::string ErrnoText(int error) {
    return std::strerror(error);
}

// Closes the descriptor and removes the temporary file unless the write got as far as the rename.
class TempFile {
public:
    TempFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    ~TempFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!renamed_) ::unlink(path_.c_str());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    int fd() const { return fd_; }
    const std::string& path() const { return path_; }
    int Close() {
        const int rc = ::close(fd_);
        // Cleared even when close fails, so the destructor never closes the same descriptor number
        // twice.
        fd_ = -1;
        return rc;
    }
    void MarkRenamed() { renamed_ = true; }

private:
    int fd_;
    std::string path_;
    bool renamed_ = false;
};

}  // namespace

Result<void> WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    auto failed = [&](const char* step, int error) {
        return Fail("Could not write " + path.string() + " (" + step + "): " + ErrnoText(error));
    };

    // The temporary file sits in the target's own folder because rename cannot cross file systems.
    // For "prefs" the pattern is ".prefs.tmp-XXXXXX".
    std::string pattern = (folder / ("." + path.filename().string() + ".tmp-XXXXXX")).string();
    // mkstemp writes the chosen name over the X's, so it needs a writable, null-terminated buffer.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return failed("creating a temporary file", errno);
    TempFile temp(fd, name.data());

    // mkstemp makes the file private; keep the mode of the file being replaced, or the usual one for a new file.
    struct stat existing {};
    // The mask keeps the permission bits and drops the file type that st_mode also carries.
    const mode_t mode = ::stat(path.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : 0644;
    if (::fchmod(temp.fd(), mode) != 0) return failed("setting its mode", errno);

    const char* data = bytes.data();
    size_t left = bytes.size();
    // One write may take only part of the data: if 4 of 10 bytes go out, the next pass sends the
    // other 6. Empty content skips the loop, and with it the injected Write fault.
    while (left > 0) {
        if (Injected(AtomicWriteFault::Write)) return failed("writing", errno);
        const ssize_t n = ::write(temp.fd(), data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return failed("writing", errno);
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    // The data must reach the disk before the rename; otherwise a crash could leave the new name
    // on incomplete content.
    if (Injected(AtomicWriteFault::Sync) || ::fsync(temp.fd()) != 0) return failed("syncing", errno);
    if (temp.Close() != 0) return failed("closing", errno);
    if (Injected(AtomicWriteFault::Rename) || ::rename(temp.path().c_str(), path.c_str()) != 0) {
        return failed("renaming the temporary file over it", errno);
    }
    // The temporary name no longer exists, so the destructor must not unlink it. From here on a
    // failure is still returned, but the new bytes are already in place.
    temp.MarkRenamed();

    // Without this the rename itself may not survive a power cut.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return failed("opening its folder to sync it", errno);
    const int synced = ::fsync(dir);
    // Saved first because the close below may overwrite errno.
    const int error = errno;
    ::close(dir);
    if (synced != 0) return failed("syncing its folder", error);
    return {};
}

Result<std::string> ReadFile(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Fail("Could not read " + path.string() + ": " + ErrnoText(errno));
    std::string bytes;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            return Fail("Could not read " + path.string() + ": " + ErrnoText(error));
        }
        // Appends just the bytes read, so short reads and embedded zero bytes come through intact.
        bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return bytes;
}

void SetAtomicWriteFaultForTests(AtomicWriteFault fault) {
    Fault() = fault;
}

namespace {
const engine::ProcessReset reset{[] { SetAtomicWriteFaultForTests(AtomicWriteFault::None); }};
}

}  // namespace engine
