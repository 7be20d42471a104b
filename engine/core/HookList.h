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
            Component* c = entries_[i].component;
            if (c != nullptr) f(c);
        }
        --walking_;
        if (walking_ == 0) Settle();
    }
    size_t size() const { return live_; }
    void Clear();

private:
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
