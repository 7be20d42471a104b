// Data for shaders to read by index (one element per instance) or the arguments of an indirect draw. The bytes are
// kept here; a renderer uploads them once per change and keeps them on the GPU between frames.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class GraphicsBuffer {
public:
    enum class Target { Structured, IndirectArguments };

    // What a draw holds on to: the bytes as they were when it was queued, and the identity a renderer caches them by.
    struct Contents {
        std::uint64_t serial = 0;  // new for every change
        std::vector<std::uint8_t> bytes;
    };

    // `count` elements of `stride` bytes, all zero.
    GraphicsBuffer(Target target, int count, int stride);

    Target target() const { return target_; }
    int count() const { return count_; }
    int stride() const { return stride_; }
    // Copies whole elements from the start; a span longer than the buffer is cut to it.
    template <class T>
    void SetData(std::span<const T> values) {
        SetBytes(values.data(), values.size_bytes());
    }
    template <class T>
    void SetData(const std::vector<T>& values) {
        SetData(std::span<const T>(values));
    }
    const std::shared_ptr<const Contents>& contents() const { return contents_; }
    void Release() { contents_.reset(); }
    bool released() const { return contents_ == nullptr; }

    static std::uint64_t NextSerial();

private:
    void SetBytes(const void* data, std::size_t size);

    Target target_;
    int count_ = 0;
    int stride_ = 0;
    std::shared_ptr<const Contents> contents_;
};

}  // namespace engine
