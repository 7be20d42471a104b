// The changes made to the preferences since the last successful flush, folded so a store can apply them at once.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/PreferenceValue.h"

namespace engine {

class PreferenceChanges {
public:
    // A store applies them in this order: first clear everything when deleteAll() is set, then each key in
    // keys(): set it to its value, or delete it when the value is empty.
    using KeyChanges = std::map<std::string, std::optional<PreferenceValue>, std::less<>>;

    void Set(std::string_view key, PreferenceValue value);
    void Delete(std::string_view key);
    // Earlier key changes are moot once everything is cleared.
    void DeleteAll();
    void Clear();

    bool deleteAll() const { return deleteAll_; }
    const KeyChanges& keys() const { return keys_; }
    bool empty() const { return !deleteAll_ && keys_.empty(); }

private:
    bool deleteAll_ = false;
    KeyChanges keys_;
};

}  // namespace engine
