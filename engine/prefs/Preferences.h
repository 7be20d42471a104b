// The process-wide preference store the game keeps its progress in: string, int and float values by key, read and
// written in memory, and written to the store only when Flush() is called.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/prefs/IPreferenceStore.h"

namespace engine {

// Main thread only. A key holds one value of one type: reading it as another type gives the default, and setting it
// with another type replaces it. Until Open, the entries live in an in-memory store.
class Preferences {
public:
    // Replaces the store and loads every entry from it. Changes not yet flushed to the previous store are dropped (with
    // a warning). When the store cannot be read, the preferences start empty on it; the error is logged here and
    // returned for information, so callers need not log it again.
    static Result<void> Open(std::unique_ptr<IPreferenceStore> store);

    static void SetString(std::string_view key, std::string_view value);
    // The same, taking the text over: a long record is copied once (for the values), not twice.
    static void SetStringMoved(std::string_view key, std::string&& value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static bool HasKey(std::string_view key);
    // Whether the key holds exactly this string, compared where it is kept (no copy of a long text is made).
    static bool HoldsString(std::string_view key, std::string_view value);
    // The length of the string the key holds; 0 when it holds none.
    static std::size_t StringLength(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Every key, in key order.
    static std::vector<std::string> Keys();
    // Whether this process set the key since the store was opened (and has not deleted it since).
    static bool WasSetSinceOpen(std::string_view key);

    // Writes every change since the last successful flush in one transaction. A failure is logged here as an error
    // and keeps the changes pending, so the next successful flush writes them.
    static Result<void> Flush();
    // Called at the start of every Flush, so that a layer above that keeps changes of its own (the save store's
    // marked records) sets them first. One hook; null removes it. Kept across ResetForTests.
    static void SetBeforeFlush(void (*hook)());

    // Successful flushes since the process started (or the last reset).
    static int flushCount();
    // Whether something was changed since the last successful flush.
    static bool hasPendingChanges();
    // Where the entries are kept, for messages.
    static std::string location();
    // Whether the store could not be read at Open and so refuses every flush of this session (nothing it holds is
    // ever written over by a session that never saw it).
    static bool refusesWrites();

    // Forgets what was not flushed and reloads from the store, as a crash and restart would.
    static void DiscardPendingForTests();
    // Back to a fresh process: an empty in-memory store, no pending changes, a zero flush count.
    static void ResetForTests();
};

}  // namespace engine
