// The preferences on disk: one SQLite file in the data folder, written one transaction per flush.
//
// Layout (PRAGMA user_version = 1):
//   CREATE TABLE preferences (
//       key   TEXT PRIMARY KEY NOT NULL,  -- compared byte for byte (BINARY collation)
//       kind  INTEGER NOT NULL,           -- 0 int, 1 float, 2 string
//       value                             -- INTEGER for int, REAL for float (NULL for NaN), TEXT for string
//   )
// The journal is a write-ahead log ("-wal" and "-shm" beside the file), with PRAGMA synchronous=FULL. Folding the
// log back into the file (a checkpoint) never happens inside a flush: a worker thread with a connection of its own
// does it once the log has grown past kCheckpointBytes, and closing the store does the rest.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/IPreferenceStore.h"

struct sqlite3;

namespace engine {

class SqlitePreferenceStore final : public IPreferenceStore {
public:
    // The file's name in the data folder.
    static constexpr const char* kFileName = "preferences.db";
    static constexpr int kSchemaVersion = 1;

    // How long a statement waits for another process's lock on the file before it fails.
    static constexpr int kDefaultBusyTimeoutMs = 3000;
    // Bytes of write-ahead log after which the worker folds it back into the file.
    static constexpr std::int64_t kCheckpointBytes = 4 * 1024 * 1024;
    // The page size of a new file: a big save's flush is a quarter of the log appends it takes in 4 KiB pages, while a
    // small change still writes little (64 KiB pages cost the small autosave as much again). Older files keep theirs.
    static constexpr int kPageSize = 16 * 1024;

    // ReadOnly reads a file that is there and changes nothing: no file is made, none is moved aside, every Apply is
    // refused. For tools that print what a data folder holds.
    enum class Access { ReadWrite, ReadOnly };

    // Nothing is opened until the first Load or Apply.
    explicit SqlitePreferenceStore(std::filesystem::path path, int busyTimeoutMs = kDefaultBusyTimeoutMs,
                                   Access access = Access::ReadWrite);
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    // A file that is not a preferences file of ours (not a database, damaged, another program's database, a newer
    // layout) is renamed to "<name>.corrupt-<n>" beside it, never deleted; the store then starts on a new empty file
    // and Load reports what happened. Rows it cannot read are skipped with a warning. A file that is there but cannot
    // be read for another cause (locked past the busy timeout, no permission, an I/O error) is left as it is, and
    // every later Apply refuses to write to it: a session that never saw its entries must not write over them.
    Result<PreferenceMap> Load() override;
    Result<void> Apply(const PreferenceChanges& changes) override;
    std::string location() const override { return path_.string(); }
    bool refusesWrites() const override { return !refusal_.empty(); }
    bool readOnly() const { return access_ == Access::ReadOnly; }

    const std::filesystem::path& path() const { return path_; }

    // Makes the next Apply fail once `statements` statements have run inside its transaction (COMMIT counts as
    // one), as a full disk or an I/O error would half-way through.
    void FailAfterStatementsForTests(int statements) { failAfterStatements_ = statements; }
    // Checkpoints the worker has finished; waits (really, up to a few seconds) until there are at least `count`.
    int WaitForCheckpointsForTests(int count);
    // Waits (up to a few seconds) until no checkpoint is asked for or under way, as between a game's saves, which
    // come minutes apart: a benchmark times a flush from there.
    void WaitForCheckpointerIdleForTests();

private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    using Database = std::unique_ptr<sqlite3, Closer>;
    struct OpenError {
        std::string cause;
        bool unreadable = false;  // the file is there but is not a store of ours
    };

    struct Statements;
    class Checkpointer;

    Result<void> EnsureOpen();
    void Adopt(Database db);
    void RequestCheckpointIfDue();
    Result<PreferenceMap> LoadEntries();
    tl::expected<Database, OpenError> OpenFile() const;
    Result<std::filesystem::path> MoveAside() const;

    std::filesystem::path path_;
    int busyTimeoutMs_;
    Access access_;
    Database db_;
    // Prepared once per connection; finalised before it closes.
    std::unique_ptr<Statements> statements_;
    std::unique_ptr<Checkpointer> checkpointer_;
    std::int64_t walPages_ = 0;  // the log's size after the last commit
    std::int64_t pageSize_ = 4096;
    // Why writes are refused for the rest of the session (empty while they are not).
    std::string refusal_;
    int failAfterStatements_ = -1;
};

}  // namespace engine
