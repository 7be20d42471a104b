// The components of one per-frame hook (Update, LateUpdate...), in creation order; safe to change while walked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;
class SceneObject;

namespace detail {

class HookList {
public:
    void Add(Component* c);
    void Remove(Component* c);
    template <class F>
    void ForEach(F&& f) {
        ForEach(f, [](Component*) {});
    }
    // As above, and `ahead` is shown each component a few places before `f` reaches it, when its own first lines
    // have come, to ask for what `f` will read through it.
    template <class F, class A>
    void ForEach(F&& f, A&& ahead) {
        ++walking_;
        const size_t n = entries_.size();
        for (size_t i = 0; i < n; ++i) {
            // A walk waits on each component's memory in turn (they lie wherever their objects were made): ask for
            // those a few places on while this one runs.
            if (i + kAhead < n) Prefetch(entries_[i + kAhead]);
            if (i + kAhead / 2 < n && entries_[i + kAhead / 2].component != nullptr)
                ahead(entries_[i + kAhead / 2].component);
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
    struct Entry {
        std::uint64_t order;
        Component* component;
        // Its object, which every hook reads for the active flag: kept here so it is asked for with the component
        // rather than only once the component's own line has come.
        const SceneObject* owner;
    };
    static void Prefetch(const Entry& e) {
        // The first two lines of each: the hook's flags and the derived type's first fields, the object's flags.
        if (e.component == nullptr) return;  // a removed entry
        const char* at = reinterpret_cast<const char*>(e.component);
        __builtin_prefetch(at);
        __builtin_prefetch(at + 64);
        if (e.owner == nullptr) return;
        at = reinterpret_cast<const char*>(e.owner);
        __builtin_prefetch(at);
        __builtin_prefetch(at + 64);
    }
    static Entry EntryOf(Component* c);
    void Settle();
    std::vector<Entry> entries_;
    std::vector<Entry> pending_;
    size_t tombstones_ = 0;
    size_t live_ = 0;
    int walking_ = 0;
};

}  // namespace detail
}  // namespace engine
