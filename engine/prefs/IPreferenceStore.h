// Where the preferences live between runs: loads every entry at open and applies a flush's changes all or nothing.
#pragma once

#include <string>

#include "engine/core/Result.h"
#include "engine/prefs/PreferenceChanges.h"
#include "engine/prefs/PreferenceValue.h"

namespace engine {

class IPreferenceStore {
public:
    virtual ~IPreferenceStore() = default;

    // Every stored entry. On an error the caller starts empty; the store stays ready for Apply when nothing can be
    // lost by it (a file that was unreadable has already been moved aside), and otherwise refuses every Apply.
    virtual Result<PreferenceMap> Load() = 0;

    // Applies the changes in one transaction: either all of them are stored or none is. The error names the
    // location and the cause.
    virtual Result<void> Apply(const PreferenceChanges& changes) = 0;

    // Where the entries are kept, for messages (a file path, or "memory").
    virtual std::string location() const = 0;

    // Whether the store holds entries it could not load, so that it refuses to be written for the rest of the session.
    virtual bool refusesWrites() const { return false; }
};

}  // namespace engine
