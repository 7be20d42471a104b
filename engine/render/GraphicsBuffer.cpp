/*
 * Keeps the bytes in a shared block that is replaced, not edited, by each upload.
 */
#include "engine/render/GraphicsBuffer.h"

#include <algorithm>
#include <atomic>

namespace engine {

// A negative count becomes 0 and a stride below 1 becomes 1, so the size product cannot go
// negative.
GraphicsBuffer::GraphicsBuffer(Target target, int count, int stride)
    : target_(target), count_(std::max(0, count)), stride_(std::max(1, stride)) {
    auto contents = std::make_shared<Contents>();
    contents->serial = NextSerial();
    contents->bytes.assign(static_cast<std::size_t>(count_) * static_cast<std::size_t>(stride_), 0);
    contents_ = std::move(contents);
}

std::uint64_t GraphicsBuffer::NextSerial() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

void GraphicsBuffer::SetBytes(const void* data, std::size_t size) {
    if (contents_ == nullptr) return;
    // A draw queued this frame keeps the bytes it was queued with.
    auto contents = std::make_shared<Contents>(*contents_);
    // The copy brought the old serial along, and a cache keyed by it would miss the change.
    contents->serial = NextSerial();
    std::memcpy(contents->bytes.data(), data, std::min(size, contents->bytes.size()));
    contents_ = std::move(contents);
}

}  // namespace engine
