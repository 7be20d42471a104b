/*
 * Keeps every preference in one process-wide state: a map that answers the reads, and beside it
 * the changes still owed to the store. A setter writes to both, so a read sees a new value at once
 * while the store learns of it at the next Flush, which hands over the pending changes and clears
 * them once the store has taken them. Open swaps the store and refills the map from it.
 */
#include "engine/prefs/Preferences.h"

#include <set>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PreferenceChanges.h"

namespace engine {
namespace {

struct PreferencesState {
    // Never null: it starts as a memory store and Open turns away a null one, so the rest may use
    // it unchecked.
    std::unique_ptr<IPreferenceStore> store = std::make_unique<MemoryPreferenceStore>();
    PreferenceMap values;
    PreferenceChanges pending;
    int flushCount = 0;
    std::set<std::string, std::less<>> setSinceOpen;
};

PreferencesState& State() {
    static PreferencesState state;
    return state;
}

template <class T>
void Set(std::string_view key, T value) {
    PreferencesState& s = State();
    // Assigned in place when the key keeps its type, so a long text reuses the room its last one had.
    if (auto it = s.values.find(key); it != s.values.end()) {
        it->second = value;
    } else {
        s.values.emplace(std::string(key), PreferenceValue(value));
    }
    // The value is moved only here, after the map has taken its copy; the other way round the map
    // could store an emptied string.
    s.pending.Set(key, PreferenceValue(std::move(value)));
    s.setSinceOpen.emplace(key);
}

template <class T>
const T* Find(std::string_view key) {
    const PreferencesState& s = State();
    auto it = s.values.find(key);
    // A missing key and a value of another type both come out as null, which is how the getters
    // fall back to their default. The pointer holds only until that entry is changed or erased.
    return it == s.values.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

Result<void> Preferences::Open(std::unique_ptr<IPreferenceStore> store) {
    PreferencesState& s = State();
    if (!store) {
        Log::Error("Preferences::Open was given no store; keeping " + s.store->location());
        return Fail("Preferences::Open was given no store");
    }
    if (!s.pending.empty()) {
        // Logged before the swap below, while the old store is still there to name its location.
        Log::Warning("Preferences: opening " + store->location() + " drops changes never flushed to " +
                     s.store->location() + "; open the store before writing preferences");
    }
    // The new store is kept even when its Load fails below, and the old pending changes are
    // cleared first so they never reach it.
    s.store = std::move(store);
    s.pending.Clear();
    s.setSinceOpen.clear();
    auto loaded = s.store->Load();
    if (!loaded) {
        s.values.clear();
        Log::Error(loaded.error().message);
        return tl::unexpected(loaded.error());
    }
    s.values = std::move(*loaded);
    return {};
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Preferences::SetStringMoved(std::string_view key, std::string&& value) {
    Set(key, std::move(value));
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* value = Find<std::string>(key);
    return value != nullptr ? *value : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
    const int* value = Find<int>(key);
    return value != nullptr ? *value : defaultValue;
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    const float* value = Find<float>(key);
    return value != nullptr ? *value : defaultValue;
}

bool Preferences::HasKey(std::string_view key) {
    return State().values.contains(key);
}

bool Preferences::HoldsString(std::string_view key, std::string_view value) {
    const std::string* held = Find<std::string>(key);
    return held != nullptr && *held == value;
}

std::size_t Preferences::StringLength(std::string_view key) {
    const std::string* held = Find<std::string>(key);
    return held != nullptr ? held->size() : 0;
}

void Preferences::DeleteKey(std::string_view key) {
    PreferencesState& s = State();
    if (auto it = s.values.find(key); it != s.values.end()) s.values.erase(it);
    // Recorded even when the map lacks the key, since the store may hold an entry that Load
    // skipped.
    s.pending.Delete(key);
    if (auto it = s.setSinceOpen.find(key); it != s.setSinceOpen.end()) s.setSinceOpen.erase(it);
}

void Preferences::DeleteAll() {
    PreferencesState& s = State();
    s.values.clear();
    s.pending.DeleteAll();
    s.setSinceOpen.clear();
}

std::vector<std::string> Preferences::Keys() {
    std::vector<std::string> out;
    for (const auto& [key, value] : State().values)
        out.push_back(key);
    return out;
}

bool Preferences::WasSetSinceOpen(std::string_view key) {
    return State().setSinceOpen.contains(key);
}

namespace {
void (*beforeFlush)() = nullptr;
}  // namespace

void Preferences::SetBeforeFlush(void (*hook)()) {
    beforeFlush = hook;
}

Result<void> Preferences::Flush() {
    // Runs before the pending check, so that changes the hook sets are written by this very flush,
    // even if nothing was pending before.
    if (beforeFlush != nullptr) beforeFlush();
    PreferencesState& s = State();
    if (!s.pending.empty()) {
        auto applied = s.store->Apply(s.pending);
        if (!applied) {
            Log::Error(applied.error().message);
            return applied;
        }
        s.pending.Clear();
    }
    // Counts a flush with nothing to write as well; only a failed Apply, which returned above, is
    // left out.
    ++s.flushCount;
    return {};
}

int Preferences::flushCount() {
    return State().flushCount;
}

bool Preferences::hasPendingChanges() {
    return !State().pending.empty();
}

std::string Preferences::location() {
    return State().store->location();
}

bool Preferences::refusesWrites() {
    return State().store->refusesWrites();
}

void Preferences::DiscardPendingForTests() {
    PreferencesState& s = State();
    s.pending.Clear();
    auto loaded = s.store->Load();
    s.values = loaded ? std::move(*loaded) : PreferenceMap{};
}

void Preferences::ResetForTests() {
    // Replaces the whole state at once, dropping the store that was open; beforeFlush lives
    // outside it and so survives.
    State() = PreferencesState{};
}

namespace {
const engine::ProcessReset reset{[] { Preferences::ResetForTests(); }};
}

}  // namespace engine
