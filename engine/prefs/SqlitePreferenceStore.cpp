/*
 * Stores the preferences in one SQLite file, which Load and Apply open on demand through
 * EnsureOpen. OpenFile checks the file step by step and says whether a failure means a bad file,
 * to be moved aside and replaced, or a passing trouble that leaves it alone. Apply turns the
 * folded changes into one transaction; the commit reports the log's length through a hook, and
 * once that is large enough a worker thread is asked to checkpoint. The worker shares nothing with
 * the store but a few flags, which a mutex guards.
 */
#include "engine/prefs/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <cctype>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

enum Kind { kInt = 0, kFloat = 1, kString = 2 };

constexpr const char* kCreateTable =
    "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";

struct Finalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalizer>;

std::string ErrorText(sqlite3* db, int rc) {
    return db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
}

// Damage and foreign layouts mean the file is not ours to read; anything else (locks, I/O, permissions) may pass.
bool IsUnreadable(int rc) {
    // The low byte is the primary code: an extended one such as 267 (256 + 11) is reduced to 11,
    // SQLITE_CORRUPT, before comparing.
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

int Prepare(sqlite3* db, const char* sql, Statement& out) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    out.reset(raw);
    return rc;
}

int Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// SQLITE_STATIC means SQLite makes no copy, so the text has to stay alive and unchanged until the
// statement is stepped. Apply binds straight from its changes and steps in the same pass.
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int BindValue(sqlite3_stmt* statement, const PreferenceValue& value) {
    if (const int* i = std::get_if<int>(&value)) {
        const int rc = sqlite3_bind_int(statement, 2, kInt);
        return rc != SQLITE_OK ? rc : sqlite3_bind_int(statement, 3, *i);
    }
    if (const float* f = std::get_if<float>(&value)) {
        const int rc = sqlite3_bind_int(statement, 2, kFloat);
        if (rc != SQLITE_OK) return rc;
        // SQLite would turn NaN into NULL anyway; say so explicitly and read NULL back as NaN.
        return std::isnan(*f) ? sqlite3_bind_null(statement, 3) : sqlite3_bind_double(statement, 3, *f);
    }
    const int rc = sqlite3_bind_int(statement, 2, kString);
    return rc != SQLITE_OK ? rc : BindText(statement, 3, std::get<std::string>(value));
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // The length comes from SQLite rather than from a terminating zero, so a string with zero
    // bytes inside comes back whole.
    return text == nullptr ? std::string()
                           : std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

// Gives nothing when the stored type does not fit the kind, and LoadEntries then skips the row.
// The value column has no declared type, so SQLite keeps what was bound: the string "12" stays
// text.
std::optional<PreferenceValue> ReadValue(sqlite3_stmt* statement) {
    const int type = sqlite3_column_type(statement, 2);
    switch (sqlite3_column_int(statement, 1)) {
        case kInt: {
            if (type != SQLITE_INTEGER) return std::nullopt;
            const sqlite3_int64 v = sqlite3_column_int64(statement, 2);
            // The column holds 64 bits: with a 32-bit int, 3000000000 is refused here, as the cast
            // would change it.
            if (!std::in_range<int>(v)) return std::nullopt;
            return PreferenceValue(static_cast<int>(v));
        }
        case kFloat:
            if (type == SQLITE_NULL) return PreferenceValue(std::numeric_limits<float>::quiet_NaN());
            if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return std::nullopt;
            return PreferenceValue(static_cast<float>(sqlite3_column_double(statement, 2)));
        case kString:
            if (type != SQLITE_TEXT) return std::nullopt;
            return PreferenceValue(ColumnText(statement, 2));
        default:
            return std::nullopt;
    }
}

std::filesystem::path Beside(const std::filesystem::path& file, const char* suffix) {
    std::filesystem::path side = file;
    side += suffix;
    return side;
}

// The path as the path of a "file:" address, every byte but the plain ones escaped.
std::string UriPath(const std::filesystem::path& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : std::filesystem::absolute(path).string()) {
        // Made unsigned for isalnum and the shifts, since a plain char may be negative. A question
        // mark, 0x3F, becomes %3F and so cannot start the query part.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        }
    }
    return out;
}

}  // namespace

struct SqlitePreferenceStore::Statements {
    Statement clear, upsert, remove, begin, commit;
};

// Folds the write-ahead log back into the file on a thread of its own, through a connection of its own, so a flush
// never pays for it. A passive checkpoint never blocks the game's writes; what it leaves waits for the next one.
class SqlitePreferenceStore::Checkpointer {
public:
    Checkpointer(std::filesystem::path path, int busyTimeoutMs)
        : path_(std::move(path)), busyTimeoutMs_(busyTimeoutMs) {}
    // A request not yet picked up is dropped, but a checkpoint under way is waited for. After the
    // join the worker's connection is closed as well.
    ~Checkpointer() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    void Request() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            requested_ = true;
            if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        }
        wake_.notify_all();
    }

    // Returns the count reached when the time is up, which may be below the one asked for.
    // Requests made before the worker wakes are merged, so two quick ones may add just one.
    int WaitForCompleted(int count) {
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait_for(lock, std::chrono::seconds(5), [&] { return completed_ >= count; });
        return completed_;
    }

    void WaitForIdle() {
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait_for(lock, std::chrono::seconds(5), [&] { return !requested_ && !running_; });
    }

private:
    void Run() {
        // Opened outside the lock, so a Request never waits for the file; one made meanwhile is
        // not lost, because the wait below tests requested_ before it sleeps.
        sqlite3* raw = nullptr;
        const int opened = sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
        Database db(raw);
        if (opened == SQLITE_OK) {
            sqlite3_busy_timeout(db.get(), busyTimeoutMs_);
            // A connection learns the file is in log mode at its first read; a checkpoint before that does nothing.
            Exec(db.get(), "SELECT count(*) FROM sqlite_master");
        }
        std::unique_lock<std::mutex> lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stop_ || requested_; });
            if (stop_) return;
            // Cleared and marked running in one hold of the lock, so WaitForIdle cannot see both
            // false in between. A request that arrives during the checkpoint gets another round.
            requested_ = false;
            running_ = true;
            lock.unlock();
            // A failure here loses nothing: the log stays whole and the next request tries again.
            if (opened == SQLITE_OK)
                sqlite3_wal_checkpoint_v2(db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            lock.lock();
            running_ = false;
            ++completed_;
            done_.notify_all();
        }
    }

    std::filesystem::path path_;
    int busyTimeoutMs_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    bool requested_ = false;
    bool stop_ = false;
    bool running_ = false;
    int completed_ = 0;
    std::thread thread_;
};

void SqlitePreferenceStore::Closer::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

// Read-only access starts with a refusal in place, so refusesWrites is true before anything is
// opened. A read-write store starts with none, and Load may set one later.
SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path path, int busyTimeoutMs, Access access)
    : path_(std::move(path)),
      busyTimeoutMs_(busyTimeoutMs),
      access_(access),
      refusal_(access == Access::ReadOnly ? "it was opened read-only" : "") {}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    // The worker's connection first, so that closing the game's (the last one) checkpoints and removes the log.
    checkpointer_.reset();
    // Prepared statements go before db_, which closes with the members after this body;
    // sqlite3_close_v2 puts off the real close while statements are left.
    statements_.reset();
}

int SqlitePreferenceStore::WaitForCheckpointsForTests(int count) {
    return checkpointer_ ? checkpointer_->WaitForCompleted(count) : 0;
}

void SqlitePreferenceStore::WaitForCheckpointerIdleForTests() {
    if (checkpointer_) checkpointer_->WaitForIdle();
}

// The checks run in a fixed order: damage, layout version, creation of a new file, the columns,
// and the log mode last. Only an error marked unreadable lets EnsureOpen move the file away, so
// lock and I/O errors have to stay unmarked.
tl::expected<SqlitePreferenceStore::Database, SqlitePreferenceStore::OpenError> SqlitePreferenceStore::OpenFile()
    const {
    const bool readOnly = access_ == Access::ReadOnly;
    std::error_code ec;
    if (readOnly && !std::filesystem::exists(path_, ec)) return tl::unexpected(OpenError{"there is no such file"});
    sqlite3* raw = nullptr;
    int rc = SQLITE_OK;
    // With either log file present the ordinary open below is used, because an immutable open
    // ignores the log and could miss flushes that are only there.
    if (readOnly && !std::filesystem::exists(Beside(path_, "-wal"), ec) &&
        !std::filesystem::exists(Beside(path_, "-shm"), ec)) {
        // Closed in order, the file holds every flush: read it as it stands, which leaves no log files beside it
        // either (reading a file in log mode makes them).
        rc = sqlite3_open_v2(("file:" + UriPath(path_) + "?immutable=1").c_str(), &raw,
                             SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    } else {
        rc = sqlite3_open_v2(path_.c_str(), &raw,
                             readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    }
    Database db(raw);
    if (rc != SQLITE_OK) return tl::unexpected(OpenError{ErrorText(db.get(), rc)});
    // Another process (a second copy of the game, a backup tool) may hold the file for a moment.
    sqlite3_busy_timeout(db.get(), busyTimeoutMs_);

    auto failure = [&](int code) { return tl::unexpected(OpenError{ErrorText(db.get(), code), IsUnreadable(code)}); };
    if ((rc = Exec(db.get(), "PRAGMA synchronous=FULL")) != SQLITE_OK) return failure(rc);

    // Opening reads nothing; the check is the first read, so it is where a file that is not a database shows.
    Statement check;
    if ((rc = Prepare(db.get(), "PRAGMA quick_check", check)) != SQLITE_OK) return failure(rc);
    rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return failure(rc);
    if (std::string verdict = ColumnText(check.get(), 0); verdict != "ok") {
        return tl::unexpected(OpenError{"damaged: " + verdict, true});
    }
    // Each statement is finalised once its row is read, so none still holds a read open when the
    // journal mode is switched below.
    check.reset();

    Statement version;
    if ((rc = Prepare(db.get(), "PRAGMA user_version", version)) != SQLITE_OK) return failure(rc);
    if ((rc = sqlite3_step(version.get())) != SQLITE_ROW) return failure(rc);
    const int schema = sqlite3_column_int(version.get(), 0);
    version.reset();
    if (schema > kSchemaVersion) {
        return tl::unexpected(
            OpenError{"written by a newer version of the game (layout " + std::to_string(schema) + ")", true});
    }

    if (schema == 0 && readOnly) return tl::unexpected(OpenError{"not a preferences file (no layout version)", true});
    // SQLite reports version 0 for a new, empty file, but also for another program's database that
    // never set one. The table count tells them apart: only a file with none is set up here.
    if (schema == 0) {
        Statement count;
        if ((rc = Prepare(db.get(), "SELECT count(*) FROM sqlite_master", count)) != SQLITE_OK) return failure(rc);
        if ((rc = sqlite3_step(count.get())) != SQLITE_ROW) return failure(rc);
        if (sqlite3_column_int(count.get(), 0) != 0) {
            return tl::unexpected(OpenError{"a database of another kind (no preferences layout version)", true});
        }
        count.reset();
        // The page size takes only before the first table is written.
        const std::string create = "PRAGMA page_size = " + std::to_string(kPageSize) + "; BEGIN IMMEDIATE; " +
                                   kCreateTable + "; PRAGMA user_version = " + std::to_string(kSchemaVersion) +
                                   "; COMMIT";
        // Table and version are committed together: a table left with version 0 would be taken for
        // a foreign database at the next start. The page size could no longer change once log mode
        // is on.
        if ((rc = Exec(db.get(), create.c_str())) != SQLITE_OK) return failure(rc);
    }

    // Compiling the select is enough to show that the table and its three columns exist; it is
    // never stepped.
    Statement layout;
    if ((rc = Prepare(db.get(), "SELECT key, kind, value FROM preferences", layout)) != SQLITE_OK) {
        return tl::unexpected(OpenError{"not a preferences layout: " + ErrorText(db.get(), rc), true});
    }
    layout.reset();
    if (readOnly) return db;
    // A write-ahead log: a commit is one append and sync rather than a journal created, synced and removed, so a
    // save to disk costs about what writing its bytes costs. Still all or nothing per flush.
    if ((rc = Exec(db.get(), "PRAGMA journal_mode=WAL")) != SQLITE_OK) return failure(rc);
    // The checkpointer does this off the save path.
    if ((rc = Exec(db.get(), "PRAGMA wal_autocheckpoint=0")) != SQLITE_OK) return failure(rc);
    return db;
}

// Tries numbers upward until a name is free: with .corrupt-1 taken, preferences.db becomes
// preferences.db.corrupt-2, and its log preferences.db.corrupt-2-wal, the name SQLite looks for
// beside the backup.
Result<std::filesystem::path> SqlitePreferenceStore::MoveAside() const {
    std::error_code ec;
    for (int n = 1;; ++n) {
        std::filesystem::path backup = path_;
        backup += ".corrupt-" + std::to_string(n);
        if (std::filesystem::exists(backup, ec)) continue;
        std::filesystem::rename(path_, backup, ec);
        if (ec) return Fail("could not rename it to " + backup.string() + ": " + ec.message());
        // A log left beside the bad file goes with it, so the new file never replays it.
        for (const char* suffix : {"-wal", "-shm"}) {
            const std::filesystem::path side = Beside(path_, suffix);
            if (!std::filesystem::exists(side, ec)) continue;
            std::filesystem::rename(side, Beside(backup, suffix), ec);
        }
        return backup;
    }
}

// The hook is installed here, after OpenFile has set wal_autocheckpoint, because SQLite keeps one
// log hook per connection and that setting would replace it. The store cannot be copied or moved,
// so the pointer the hook holds stays good as long as db_ does.
void SqlitePreferenceStore::Adopt(Database db) {
    db_ = std::move(db);
    walPages_ = 0;
    pageSize_ = 4096;
    Statement pageSize;
    if (Prepare(db_.get(), "PRAGMA page_size", pageSize) == SQLITE_OK && sqlite3_step(pageSize.get()) == SQLITE_ROW)
        pageSize_ = sqlite3_column_int64(pageSize.get(), 0);
    sqlite3_wal_hook(
        db_.get(),
        [](void* self, sqlite3*, const char*, int pages) {
            static_cast<SqlitePreferenceStore*>(self)->walPages_ = pages;
            return SQLITE_OK;
        },
        this);
}

void SqlitePreferenceStore::RequestCheckpointIfDue() {
    // The hook set walPages_ during the commit just made. With 16 KiB pages the 4 MiB limit is met
    // at 256 pages (256 * 16384 = 4194304), with 4 KiB pages at 1024.
    if (walPages_ * pageSize_ < kCheckpointBytes) return;
    if (!checkpointer_) checkpointer_ = std::make_unique<Checkpointer>(path_, busyTimeoutMs_);
    checkpointer_->Request();
}

// Fails even when it has recovered: once a bad file is moved aside and a new one adopted, the
// caller gets the message while db_ is open, and the next call succeeds. Look at db_ as well as
// the result, as Load does.
Result<void> SqlitePreferenceStore::EnsureOpen() {
    if (db_) return {};
    auto opened = OpenFile();
    if (opened) {
        Adopt(std::move(*opened));
        return {};
    }
    if (!opened.error().unreadable || access_ == Access::ReadOnly) {
        return Fail("Could not open preferences file " + path_.string() + ": " + opened.error().cause);
    }

    std::string message = "Preferences file " + path_.string() + " cannot be read (" + opened.error().cause + ")";
    auto backup = MoveAside();
    if (!backup) return Fail(message + " and was left in place: " + backup.error().message);
    message += "; kept it as " + backup->string() + " and started empty";
    auto fresh = OpenFile();
    if (!fresh) return Fail(message + ", but a new file could not be made: " + fresh.error().cause);
    Adopt(std::move(*fresh));
    return Fail(message);
}

Result<PreferenceMap> SqlitePreferenceStore::Load() {
    auto loaded = LoadEntries();
    // An open db_ after a failure means the bad file was replaced, and writing may go on. Without
    // one, an existing file may hold entries this session has not seen, so writes are refused; an
    // ec leaves its presence unknown and counts the same.
    if (!loaded && db_ == nullptr) {
        std::error_code ec;
        // Nothing there yet (a folder still to be made) holds nothing to lose; anything else might.
        if (std::filesystem::exists(path_, ec) || ec) refusal_ = loaded.error().message;
    }
    return loaded;
}

Result<PreferenceMap> SqlitePreferenceStore::LoadEntries() {
    if (auto open = EnsureOpen(); !open) return tl::unexpected(open.error());

    Statement select;
    int rc = Prepare(db_.get(), "SELECT key, kind, value FROM preferences", select);
    PreferenceMap entries;
    if (rc == SQLITE_OK) rc = sqlite3_step(select.get());
    for (; rc == SQLITE_ROW; rc = sqlite3_step(select.get())) {
        std::string key = ColumnText(select.get(), 0);
        if (auto value = ReadValue(select.get())) {
            entries.insert_or_assign(std::move(key), std::move(*value));
        } else {
            Log::Warning("Preferences file " + path_.string() + ": skipped key '" + key +
                         "', whose stored value is not of its kind");
        }
    }
    // A read that broke off returns none of its entries, as a partial map would look complete.
    // Closing the connection is also what lets Load set the refusal.
    if (rc != SQLITE_DONE) {
        Result<PreferenceMap> failed =
            Fail("Could not read preferences file " + path_.string() + ": " + ErrorText(db_.get(), rc));
        select.reset();
        statements_.reset();
        db_.reset();
        return failed;
    }
    return entries;
}

Result<void> SqlitePreferenceStore::Apply(const PreferenceChanges& changes) {
    // Taken and cleared first, so a fault armed by a test is spent on one Apply even if that one
    // returns early.
    const int failAfter = std::exchange(failAfterStatements_, -1);
    if (access_ == Access::ReadOnly) return Fail("Not writing preferences to " + path_.string() + ": " + refusal_);
    if (!refusal_.empty()) {
        return Fail("Not writing preferences to " + path_.string() +
                    ": the file could not be read when it was opened, and this session would write over what it "
                    "holds (" +
                    refusal_ + ")");
    }
    // If Apply comes first and the file is bad, this fails although a new file is ready;
    // Preferences keeps the changes pending, and its next Flush can write them.
    if (auto open = EnsureOpen(); !open) return open;
    sqlite3* db = db_.get();

    int statements = 0;
    std::string cause;
    // Runs one statement of the transaction; false (with the cause set) when it failed.
    auto run = [&](sqlite3_stmt* statement) {
        // BEGIN does not pass through here and is not counted. With two keys to set and a limit of
        // 2, both upserts run and COMMIT is the one that fails.
        if (failAfter >= 0 && statements >= failAfter) {
            cause = "test fault after " + std::to_string(statements) + " statements";
            return false;
        }
        ++statements;
        const int rc = sqlite3_step(statement);
        if (rc != SQLITE_DONE) cause = ErrorText(db, rc);
        return rc == SQLITE_DONE;
    };
    auto failed = [&]() -> Result<void> {
        // Some errors, such as a full disk, can make SQLite roll back by itself, and a failed
        // BEGIN opens nothing; there is then no transaction left to end.
        if (sqlite3_get_autocommit(db) == 0) Exec(db, "ROLLBACK");
        return Fail("Could not flush preferences to " + path_.string() + ": " + cause + "; nothing was written");
    };

    if (!statements_) {
        auto prepared = std::make_unique<Statements>();
        const int results[] = {
            Prepare(db, "DELETE FROM preferences", prepared->clear),
            Prepare(db, "INSERT OR REPLACE INTO preferences (key, kind, value) VALUES (?1, ?2, ?3)", prepared->upsert),
            Prepare(db, "DELETE FROM preferences WHERE key = ?1", prepared->remove),
            Prepare(db, "BEGIN IMMEDIATE", prepared->begin),
            Prepare(db, "COMMIT", prepared->commit),
        };
        for (int rc : results) {
            if (rc != SQLITE_OK) {
                cause = ErrorText(db, rc);
                return failed();
            }
        }
        // Kept only once all five are ready, so after a failed prepare the next Apply starts over
        // instead of finding half a set.
        statements_ = std::move(prepared);
    }
    Statements& st = *statements_;
    for (sqlite3_stmt* statement :
         {st.clear.get(), st.upsert.get(), st.remove.get(), st.begin.get(), st.commit.get()}) {
        // An earlier Apply may have left a statement stepped or failed. Reset alone keeps the
        // bindings, which still point into that call's changes, so they are cleared too.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    // IMMEDIATE asks for the write lock at once, so waiting for another process happens here,
    // before a change is made, and not half-way.
    if (int rc = sqlite3_step(st.begin.get()); rc != SQLITE_DONE) {
        cause = ErrorText(db, rc);
        return failed();
    }
    sqlite3_stmt* clear = st.clear.get();
    sqlite3_stmt* upsert = st.upsert.get();
    sqlite3_stmt* remove = st.remove.get();
    sqlite3_stmt* commit = st.commit.get();

    // The clear has to come before the keys: after DeleteAll and then one Set, the order is
    // DELETE, upsert, COMMIT, and the table ends with that one row.
    if (changes.deleteAll() && !run(clear)) return failed();
    for (const auto& [key, value] : changes.keys()) {
        sqlite3_stmt* statement = value ? upsert : remove;
        // One statement serves many keys, and SQLite refuses to bind to one that was stepped and
        // not reset. The upsert binds all its parameters each time, so nothing of the last key is
        // left.
        sqlite3_reset(statement);
        int rc = BindText(statement, 1, key);
        if (rc == SQLITE_OK && value) rc = BindValue(statement, *value);
        if (rc != SQLITE_OK) {
            cause = ErrorText(db, rc);
            return failed();
        }
        if (!run(statement)) return failed();
    }
    if (!run(commit)) return failed();
    // The commit has already succeeded, so the flush counts as done whatever becomes of the
    // checkpoint.
    RequestCheckpointIfDue();
    return {};
}

}  // namespace engine
