// The components of one per-frame hook (Update, LateUpdate...), in creation order; safe to change while walked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

namespace detail {

class HookList {
public:
    void Add(Component* c);
    void Remove(Component* c);
    template <class F>
    void ForEach(F&& f) {
        ++walking_;
        const size_t n = entries_.size();
        for (size_t i = 0; i < n; ++i) {
            // A walk waits on each component's memory in turn (they lie wherever their objects were made): ask for
            // those a few places on while this one runs.
            if (i + kAhead < n) Prefetch(entries_[i + kAhead].component);
            Component* c = entries_[i].component;
            if (c != nullptr) f(c);
        }
        --walking_;
        if (walking_ == 0) Settle();
    }
    size_t size() const { return live_; }
    void Clear();

private:
    static constexpr size_t kAhead = 8;
    static void Prefetch(const Component* c) {
        // Its first two lines: the hook's flags and the derived type's first fields.
        if (c == nullptr) return;  // a removed entry
        const char* at = reinterpret_cast<const char*>(c);
        __builtin_prefetch(at);
        __builtin_prefetch(at + 64);
    }
    struct Entry {
        std::uint64_t order;
        Component* component;
    };
    void Settle();
    std::vector<Entry> entries_;
    std::vector<Entry> pending_;
    size_t tombstones_ = 0;
    size_t live_ = 0;
    int walking_ = 0;
};

}  // namespace detail
}  // namespace engine
