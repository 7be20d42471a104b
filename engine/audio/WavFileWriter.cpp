#include "engine/audio/WavFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "engine/core/ProcessState.h"

namespace engine {
namespace {

constexpr std::size_t kHeaderBytes = 44;
// Written in blocks of this many samples, so a frame's render costs no system call.
constexpr std::size_t kBlockSamples = 32768;
static_assert(WavFileWriter::kMostDataBytes == 0xFFFFFFFFull - (kHeaderBytes - 8),
              "the RIFF size counts everything after its own field");

bool& FailNext() {
    static bool fail = false;
    return fail;
}

const ProcessReset reset{[] { FailNext() = false; }};

void Put(unsigned char*& at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        *at++ = static_cast<unsigned char>(value >> (8 * i));
}

void PutTag(unsigned char*& at, const char* tag) {
    std::memcpy(at, tag, 4);
    at += 4;
}

std::array<unsigned char, kHeaderBytes> Header(int sampleRate, int channels, std::uint32_t dataBytes) {
    std::array<unsigned char, kHeaderBytes> header{};
    unsigned char* at = header.data();
    const auto blockAlign = static_cast<std::uint32_t>(channels * 2);
    PutTag(at, "RIFF");
    Put(at, dataBytes + static_cast<std::uint32_t>(kHeaderBytes - 8), 4);
    PutTag(at, "WAVE");
    PutTag(at, "fmt ");
    Put(at, 16, 4);
    Put(at, 1, 2);  // PCM
    Put(at, static_cast<std::uint32_t>(channels), 2);
    Put(at, static_cast<std::uint32_t>(sampleRate), 4);
    Put(at, static_cast<std::uint32_t>(sampleRate) * blockAlign, 4);
    Put(at, blockAlign, 2);
    Put(at, 16, 2);
    PutTag(at, "data");
    Put(at, dataBytes, 4);
    return header;
}

bool WriteAll(int fd, const void* data, std::size_t size) {
    const auto* at = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, at, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        at += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

std::string Because(const char* step, int error) {
    return std::string(step) + ": " + std::strerror(error);
}

// What stands in the way of renaming the finished file to `path`; empty when nothing does (no file, or a regular one).
std::string Obstacle(const std::filesystem::path& path) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, ec);
    if (ec || !std::filesystem::exists(status) || std::filesystem::is_regular_file(status)) return "";
    if (std::filesystem::is_directory(status)) return "it is a folder";
    return "it is there and is not a regular file";
}

}  // namespace

Result<std::unique_ptr<WavFileWriter>> WavFileWriter::Create(const std::filesystem::path& path, int sampleRate,
                                                             int channels, std::uint64_t mostDataBytes) {
    if (sampleRate <= 0 || channels <= 0 || channels > 0xFFFF ||
        static_cast<std::uint64_t>(sampleRate) * static_cast<std::uint64_t>(channels) * 2 > 0xFFFFFFFFull) {
        return Fail("a WAV file cannot hold " + std::to_string(channels) + " channels at " +
                    std::to_string(sampleRate) + " Hz");
    }
    if (path.empty() || !path.has_filename()) return Fail("no file name given for the sound");
    if (std::string obstacle = Obstacle(path); !obstacle.empty())
        return Fail("Could not write " + path.string() + ": " + obstacle);
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const std::string pattern = (folder / ("." + path.filename().string() + ".tmp-XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return Fail("Could not write " + path.string() + ": " + std::strerror(errno));
    const std::uint64_t frameBytes = 2 * static_cast<std::uint64_t>(channels);
    const std::uint64_t mostFrames = std::min(mostDataBytes, kMostDataBytes) / frameBytes;
    std::unique_ptr<WavFileWriter> writer(
        new WavFileWriter(path, name.data(), fd, sampleRate, channels, mostFrames * channels));
    // mkstemp makes the file private; a sound is an ordinary file to share.
    const auto header = Header(sampleRate, channels, 0);
    if (::fchmod(fd, 0644) != 0 || !WriteAll(fd, header.data(), header.size())) {
        return Fail("Could not write " + path.string() + ": " + std::strerror(errno));
    }
    writer->pending_.reserve(kBlockSamples);
    return writer;
}

WavFileWriter::WavFileWriter(std::filesystem::path path, std::string temp, int fd, int sampleRate, int channels,
                             std::uint64_t mostSamples)
    : path_(std::move(path)),
      temp_(std::move(temp)),
      fd_(fd),
      sampleRate_(sampleRate),
      channels_(channels),
      mostSamples_(mostSamples) {}

WavFileWriter::~WavFileWriter() {
    Discard();
}

void WavFileWriter::FailNextWriteForTests() {
    FailNext() = true;
}

void WavFileWriter::Append(std::span<const float> samples) {
    if (finished_ || !error_.empty()) return;
    if (samples.size() > mostSamples_ - samples_) {
        full_ = true;
        samples = samples.first(static_cast<size_t>(mostSamples_ - samples_));
    }
    for (const float s : samples) {
        // NaN reads as silence rather than as whatever the conversion happens to give.
        const float clipped = std::isnan(s) ? 0.0f : std::clamp(s, -1.0f, 1.0f);
        pending_.push_back(static_cast<std::int16_t>(std::lrint(clipped * 32767.0f)));
        if (pending_.size() == kBlockSamples && !Flush()) return;
    }
    samples_ += samples.size();
}

bool WavFileWriter::Flush() {
    if (pending_.empty()) return true;
    bool written = false;
    if (FailNext()) {
        FailNext() = false;
        errno = ENOSPC;
    } else {
        // Little-endian on every machine the game builds for, which is what the format stores.
        written = WriteAll(fd_, pending_.data(), pending_.size() * sizeof(std::int16_t));
    }
    pending_.clear();
    if (!written) error_ = Because("writing", errno);
    return written;
}

Result<void> WavFileWriter::Finish() {
    if (finished_) return Fail("Could not write " + path_.string() + ": it was already finished");
    finished_ = true;
    auto failed = [&](std::string why) {
        Discard();
        return Fail("Could not write " + path_.string() + ": " + why);
    };
    if (error_.empty()) {
        while (samples_ % static_cast<std::uint64_t>(channels_) != 0) {
            pending_.push_back(0);
            ++samples_;
        }
        Flush();
    }
    if (!error_.empty()) return failed(error_);
    const auto header = Header(sampleRate_, channels_, static_cast<std::uint32_t>(samples_ * 2));
    if (::pwrite(fd_, header.data(), header.size(), 0) != static_cast<ssize_t>(header.size()))
        return failed(Because("writing its header", errno));
    if (::fsync(fd_) != 0) return failed(Because("syncing", errno));
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0) return failed(Because("closing", errno));
    // The name may have been taken since the run started.
    if (std::string obstacle = Obstacle(path_); !obstacle.empty()) return failed(obstacle);
    if (::rename(temp_.c_str(), path_.c_str()) != 0) return failed(Because("renaming it into place", errno));
    temp_.clear();
    // Without this the rename itself may not survive a power cut.
    const std::filesystem::path folder = path_.has_parent_path() ? path_.parent_path() : std::filesystem::path(".");
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

void WavFileWriter::Discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
}

}  // namespace engine
