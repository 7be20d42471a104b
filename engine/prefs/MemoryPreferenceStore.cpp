/*
 * Keeps the entries in a map and counts successful writes. Requested failures are checked before
 * anything changes, so a failed Apply leaves entries and counters alone.
 */
#include "engine/prefs/MemoryPreferenceStore.h"

#include <utility>

namespace engine {

MemoryPreferenceStore::MemoryPreferenceStore(PreferenceMap entries) : entries_(std::move(entries)) {}

Result<PreferenceMap> MemoryPreferenceStore::Load() {
    if (failLoad_) {
        failLoad_ = false;
        return Fail("Could not read preferences from memory: failure requested by a test");
    }
    return entries_;
}

Result<void> MemoryPreferenceStore::Apply(const PreferenceChanges& changes) {
    if (failApplies_ > 0) {
        --failApplies_;
        return Fail("Could not write preferences to memory: failure requested by a test");
    }
    // Clearing comes first so that keys set in the same batch survive it.
    if (changes.deleteAll()) entries_.clear();
    for (const auto& [key, value] : changes.keys()) {
        // Counts a deletion even when the key was not stored.
        ++writes_[key];
        if (value) {
            entries_.insert_or_assign(key, *value);
        } else if (auto it = entries_.find(key); it != entries_.end()) {
            entries_.erase(it);
        }
    }
    ++applyCount_;
    return {};
}

}  // namespace engine
