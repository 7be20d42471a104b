// A 16-bit PCM WAV file (through libsndfile) written as the output renders, so a long run never holds its sound in
// memory. The samples go to a hidden file beside the target, which Finish completes and renames over it: the target is
// whole or absent.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Result.h"

struct sf_private_tag;

namespace engine {

class WavFileWriter {
public:
    // The most sample bytes a WAV file holds: both of its size fields are 32 bits.
    static constexpr std::uint64_t kMostDataBytes = 0xFFFFFFFFull - 36;

    // Fails, creating nothing, when the file cannot be made there (no such folder, no permission), when the name is
    // taken by anything but a regular file (a folder, a device, a FIFO, a link: the rename would replace it), or the
    // format is not one a WAV file can hold. `mostDataBytes` (at most the format's own limit)
    // is where the file stops taking samples.
    static Result<std::unique_ptr<WavFileWriter>> Create(const std::filesystem::path& path, int sampleRate,
                                                         int channels, std::uint64_t mostDataBytes = kMostDataBytes);
    // Unfinished, the hidden file is removed: nothing appears under the target's name.
    ~WavFileWriter();
    WavFileWriter(const WavFileWriter&) = delete;
    WavFileWriter& operator=(const WavFileWriter&) = delete;

    // Interleaved samples in -1..1 (beyond that they are clipped). A failure is kept (see failed()) and reported by
    // Finish, and later samples are dropped. Once the file is full, the frames that fit are kept and the rest
    // dropped: a long run keeps its first hours rather than losing them all.
    void Append(std::span<const float> samples);
    // Completes the header (a last partial frame padded with silence), syncs the file and renames it over the
    // target. Fails, leaving no file, after any failed write or when the name has since been taken by anything but a
    // regular file.
    Result<void> Finish();

    // Whether a write has failed: the file can no longer be finished, so a caller can stop feeding it.
    bool failed() const { return !error_.empty(); }

    std::int64_t framesWritten() const { return static_cast<std::int64_t>(samples_ / channels_); }
    // Whether samples were dropped because the file was full.
    bool full() const { return full_; }
    double secondsWritten() const { return static_cast<double>(framesWritten()) / sampleRate_; }
    const std::filesystem::path& path() const { return path_; }

    // The next write of sample data fails as a full disk would, for tests of that path.
    static void FailNextWriteForTests();

private:
    WavFileWriter(std::filesystem::path path, std::string temp, int fd, int sampleRate, int channels,
                  std::uint64_t mostSamples);
    bool Flush();
    void Discard();

    std::filesystem::path path_;
    std::string temp_;
    int fd_ = -1;
    sf_private_tag* file_ = nullptr;  // libsndfile's writer over fd_
    int sampleRate_ = 0;
    int channels_ = 0;
    std::uint64_t samples_ = 0;
    std::uint64_t mostSamples_ = 0;  // whole frames only
    bool full_ = false;
    std::vector<std::int16_t> pending_;
    std::string error_;
    bool finished_ = false;
};

}  // namespace engine
