// A preference store in memory: what the preferences use before a file is opened, and a store tests can make fail.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/prefs/IPreferenceStore.h"

namespace engine {

class MemoryPreferenceStore final : public IPreferenceStore {
public:
    MemoryPreferenceStore() = default;
    explicit MemoryPreferenceStore(PreferenceMap entries);

    Result<PreferenceMap> Load() override;
    Result<void> Apply(const PreferenceChanges& changes) override;
    std::string location() const override { return "memory"; }

    const PreferenceMap& entries() const { return entries_; }
    // Successful Apply calls.
    int applyCount() const { return applyCount_; }
    // How many successful Apply calls set or deleted the key.
    int writesOf(std::string_view key) const {
        auto it = writes_.find(key);
        return it != writes_.end() ? it->second : 0;
    }

    // The next `count` Apply calls fail and change nothing.
    void FailNextApplies(int count = 1) { failApplies_ = count; }
    // The next Load fails.
    void FailNextLoad() { failLoad_ = true; }

private:
    PreferenceMap entries_;
    int applyCount_ = 0;
    std::map<std::string, int, std::less<>> writes_;
    int failApplies_ = 0;
    bool failLoad_ = false;
};

}  // namespace engine
