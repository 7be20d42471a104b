// Memory for the many small pieces of one owner (a tree instance's nodes and variables, an animation player's layers
// and states), side by side in one block: a frame's walk through them reads neighbouring lines, and the whole block
// can be asked for ahead of the walk, instead of each piece waiting on an allocation strewn over the heap (a crowd's
// worth of them is far more than the caches hold). Nothing is given back piece by piece: the block goes when its owner
// and every piece made in it are gone.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Arena {
public:
    // Every allocation of a block keeps it alive, and so does its owner, so nothing made in it can outlive it.
    class Handle {
    public:
        Handle() = default;
        explicit Handle(std::size_t capacity);
        Handle(Handle&& other) noexcept : arena_(std::exchange(other.arena_, nullptr)) {}
        Handle& operator=(Handle&& other) noexcept;
        Handle(const Handle&) = delete;
        Handle& operator=(const Handle&) = delete;
        ~Handle();
        Arena* get() const { return arena_; }

    private:
        Arena* arena_ = nullptr;
    };

    // While one lives, this thread's allocations through Allocate come from `arena` (null: the heap).
    class Scope {
    public:
        explicit Scope(Arena* arena) : previous_(std::exchange(current_, arena)) {}
        ~Scope() { current_ = previous_; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Arena* previous_;
    };

    // From the current scope's arena, or the heap outside any scope; 16-aligned. Free with Free, whichever it was.
    static void* Allocate(std::size_t size);
    static void Free(void* p) noexcept;

    // The bytes handed out so far, in the order they were.
    std::size_t used() const { return used_; }
    // The first block as far as it is used, from the arena's own address (it lies at the block's start).
    std::size_t frontBytes() const { return firstUsed_; }

private:
    Arena(std::size_t capacity, std::size_t offset);
    static Arena* Make(std::size_t capacity);
    void* Take(std::size_t size);
    void Drop() noexcept;

    static thread_local Arena* current_;
    std::vector<std::unique_ptr<std::byte[]>> more_;  // blocks after the first
    std::byte* block_ = nullptr;                      // the last block
    std::size_t capacity_ = 0;                        // of the last block
    std::size_t offset_ = 0;                          // into the last block
    std::size_t firstUsed_ = 0;
    std::size_t used_ = 0;
    std::atomic<std::size_t> refs_{1};
};

// Asks for the first `bytes` of the memory at `at`, a line at a time, up to a bound.
inline void PrefetchBytes(const void* at, std::size_t bytes) {
    constexpr std::size_t kMostBytes = 16 * 1024;
    const auto* p = static_cast<const char*>(at);
    if (bytes > kMostBytes) bytes = kMostBytes;
    for (std::size_t i = 0; i < bytes; i += 64)
        __builtin_prefetch(p + i);
}

// A base for objects made in the current scope's arena when there is one (else on the heap), freed either way.
struct ArenaPlaced {
    static void* operator new(std::size_t size) { return Arena::Allocate(size); }
    static void operator delete(void* p) noexcept { Arena::Free(p); }
};

// For standard containers and shared pointers whose memory should lie in the current arena.
template <class T>
struct ArenaAllocator {
    using value_type = T;
    ArenaAllocator() = default;
    template <class U>
    ArenaAllocator(const ArenaAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(Arena::Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t) noexcept { Arena::Free(p); }
    template <class U>
    bool operator==(const ArenaAllocator<U>&) const {
        return true;
    }
};

}  // namespace engine
