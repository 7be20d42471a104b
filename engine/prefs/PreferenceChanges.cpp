/*
 * Folds edits as they come: a key keeps just its latest change, so setting "a" to 1 and then
 * deleting it leaves one empty entry.
 */
#include "engine/prefs/PreferenceChanges.h"

#include <utility>

namespace engine {

void PreferenceChanges::Set(std::string_view key, PreferenceValue value) {
    keys_.insert_or_assign(std::string(key), std::optional<PreferenceValue>(std::move(value)));
}

void PreferenceChanges::Delete(std::string_view key) {
    keys_.insert_or_assign(std::string(key), std::optional<PreferenceValue>());
}

void PreferenceChanges::DeleteAll() {
    deleteAll_ = true;
    keys_.clear();
}

void PreferenceChanges::Clear() {
    deleteAll_ = false;
    keys_.clear();
}

}  // namespace engine
