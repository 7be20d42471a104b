#include "engine/audio/WavFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include <sndfile.h>

#include "engine/core/OutputFile.h"
#include "engine/core/ProcessState.h"

namespace engine {
namespace {

// A plain 16-bit PCM file of one or two channels has a 44-byte header, 8 of them ahead of what the RIFF size counts.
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

std::string Because(const char* step, int error) {
    return std::string(step) + ": " + std::strerror(error);
}

std::string Because(const char* step, SNDFILE* file) {
    return std::string(step) + ": " + sf_strerror(file);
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
    if (std::string obstacle = OutputFileObstacle(path); !obstacle.empty())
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
    if (::fchmod(fd, 0644) != 0) return Fail("Could not write " + path.string() + ": " + std::strerror(errno));
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    // The descriptor stays ours: Finish syncs it before the rename, and Discard closes it.
    writer->file_ = sf_open_fd(fd, SFM_WRITE, &info, SF_FALSE);
    if (writer->file_ == nullptr)
        return Fail("Could not write " + path.string() + ": " + Because("starting it", nullptr));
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
        error_ = Because("writing", ENOSPC);
    } else {
        // The samples are converted here, not by the library, whose scale for 16 bits differs from the mix's.
        const auto count = static_cast<sf_count_t>(pending_.size());
        written = sf_write_short(file_, pending_.data(), count) == count;
        if (!written) error_ = Because("writing", file_);
    }
    pending_.clear();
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
    // Closing completes the header; the descriptor stays open for the sync.
    const int closedFile = sf_close(file_);
    file_ = nullptr;
    if (closedFile != 0) return failed(std::string("writing its header: ") + sf_error_number(closedFile));
    if (::fsync(fd_) != 0) return failed(Because("syncing", errno));
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0) return failed(Because("closing", errno));
    // The name may have been taken since the run started.
    if (std::string obstacle = OutputFileObstacle(path_); !obstacle.empty()) return failed(obstacle);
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
    if (file_ != nullptr) sf_close(file_);
    file_ = nullptr;
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
}

}  // namespace engine
