/*
 * Keeps entries sorted by creation order and lets them change during a walk. While ForEach runs,
 * Add parks newcomers in pending_ and Remove only nulls an entry, so indices hold. When the
 * outermost walk ends, Settle merges the parked ones and may sweep the nulled ones.
 */
#include "engine/core/HookList.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace engine::detail {

HookList::Entry HookList::EntryOf(Component* c) {
    // A component never changes objects, so its owner read once holds for as long as it is listed.
    return {c->creationOrder(), c, c->owner_};
}

void HookList::Add(Component* c) {
    if (walking_ > 0) {
        pending_.push_back(EntryOf(c));
        ++live_;
        return;
    }
    const std::uint64_t order = c->creationOrder();
    ++live_;
    // A component newer than the last entry goes at the end without a search.
    if (entries_.empty() || entries_.back().order < order) {
        entries_.push_back(EntryOf(c));
        return;
    }
    auto it = std::lower_bound(entries_.begin(), entries_.end(), order,
                               [](const Entry& e, std::uint64_t o) { return e.order < o; });
    // Orders are unique in the list: a nulled entry not yet swept is revived in place, and a live
    // one takes back the count added above.
    if (it != entries_.end() && it->order == order) {
        if (it->component == nullptr)
            --tombstones_;
        else
            --live_;  // already present
        *it = EntryOf(c);
        return;
    }
    entries_.insert(it, EntryOf(c));
}

void HookList::Remove(Component* c) {
    const std::uint64_t order = c->creationOrder();
    auto pit = std::find_if(pending_.begin(), pending_.end(), [c](const Entry& e) { return e.component == c; });
    if (pit != pending_.end()) {
        pending_.erase(pit);
        --live_;
        return;
    }
    auto it = std::lower_bound(entries_.begin(), entries_.end(), order,
                               [](const Entry& e, std::uint64_t o) { return e.order < o; });
    // A second Remove finds null here and returns, so neither counter moves twice.
    if (it == entries_.end() || it->order != order || it->component != c) return;
    it->component = nullptr;
    ++tombstones_;
    --live_;
    if (walking_ == 0) Settle();
}

void HookList::Settle() {
    if (!pending_.empty()) {
        auto pending = std::move(pending_);
        pending_.clear();
        for (const Entry& e : pending) {
            --live_;  // Add counts it again
            Add(e.component);
        }
    }
    // A sweep shifts the list, so it waits for more than 32 nulled entries that are also over a
    // quarter of it: 33 of 131 sweeps (132 > 131), 33 of 132 does not.
    if (tombstones_ > 32 && tombstones_ * 4 > entries_.size()) {
        std::erase_if(entries_, [](const Entry& e) { return e.component == nullptr; });
        tombstones_ = 0;
    }
}

void HookList::Clear() {
    // Call only between walks: ForEach fixes its end index before it starts.
    entries_.clear();
    pending_.clear();
    tombstones_ = 0;
    live_ = 0;
}

}  // namespace engine::detail
