/*
 * Hands out memory by moving an offset through a block. One reference for the owner and one per
 * allocation keep the arena alive, and the last to go frees every block. The thread's current
 * arena decides where Allocate takes memory from, and a header before each piece records that
 * choice, so Free needs no scope.
 */
#include "engine/core/Arena.h"

#include <algorithm>
#include <new>

namespace engine {
namespace {

// Before each allocation: the arena it came from, or null for the heap.
constexpr std::size_t kHeader = 16;
constexpr std::size_t kAlign = 16;
constexpr std::size_t kMinBlock = 1024;

// Rounds up to a multiple of kAlign, which must be a power of two for the mask to work: 20 gives
// 35 & ~15 = 32.
std::size_t Rounded(std::size_t size) {
    return (size + kAlign - 1) & ~(kAlign - 1);
}

}  // namespace

thread_local Arena* Arena::current_ = nullptr;

Arena::Handle::Handle(std::size_t capacity) : arena_(Make(capacity)) {}

Arena::Handle& Arena::Handle::operator=(Handle&& other) noexcept {
    if (this != &other) {
        if (arena_ != nullptr) arena_->Drop();
        arena_ = std::exchange(other.arena_, nullptr);
    }
    return *this;
}

Arena::Handle::~Handle() {
    if (arena_ != nullptr) arena_->Drop();
}

Arena* Arena::Make(std::size_t capacity) {
    // The arena's own record opens its first block, so whoever asks for the block asks for it too.
    const std::size_t own = Rounded(sizeof(Arena));
    const std::size_t size = std::max(Rounded(capacity) + own, kMinBlock);
    void* block = ::operator new(size);
    return new (block) Arena(size, own);
}

Arena::Arena(std::size_t capacity, std::size_t offset)
    : block_(reinterpret_cast<std::byte*>(this)), capacity_(capacity), offset_(offset), firstUsed_(offset) {}

// Only the reference count is atomic; the offsets and the block list are plain, so two threads
// must not take from one arena at once.
void* Arena::Take(std::size_t size) {
    size = Rounded(size);
    if (offset_ + size > capacity_) {
        // Outgrown: another block, as large again.
        capacity_ = std::max(capacity_ * 2, size);
        // Earlier blocks stay where they are, so pieces in them keep their addresses. From 1024
        // bytes, a rounded request of 3008 gets a block of 3008 rather than 2048.
        more_.push_back(std::make_unique<std::byte[]>(capacity_));
        block_ = more_.back().get();
        offset_ = 0;
    }
    void* at = block_ + offset_;
    offset_ += size;
    used_ += size;
    // Stops growing once a second block exists, so frontBytes() never reaches past the first.
    if (more_.empty()) firstUsed_ = offset_;
    refs_.fetch_add(1, std::memory_order_relaxed);
    return at;
}

void Arena::Drop() noexcept {
    // fetch_sub returns the count before the decrement, so 1 marks the last holder.
    if (refs_.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    // The arena lies inside its own first block, so its destructor runs by hand to release the
    // later blocks before the raw memory goes.
    this->~Arena();
    ::operator delete(static_cast<void*>(this));
}

void* Arena::Allocate(std::size_t size) {
    Arena* arena = current_;
    auto* base =
        static_cast<std::byte*>(arena != nullptr ? arena->Take(size + kHeader) : ::operator new(size + kHeader));
    *reinterpret_cast<Arena**>(base) = arena;
    return base + kHeader;
}

void Arena::Free(void* p) noexcept {
    if (p == nullptr) return;
    auto* base = static_cast<std::byte*>(p) - kHeader;
    Arena* arena = *reinterpret_cast<Arena**>(base);
    if (arena == nullptr) {
        ::operator delete(base);
    } else {
        arena->Drop();
    }
}

}  // namespace engine
