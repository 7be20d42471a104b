/*
 * Keeps accounts, device links, tokens and versioned objects in one SQLite connection and hands
 * them back as plain values. The public methods run their SQL through Statement, which borrows a
 * prepared statement from the store's cache, binds values in placeholder order, steps, and gives
 * it back on scope exit. SQLite failures while preparing or stepping become std::runtime_error,
 * while expected outcomes such as a missing row or a name already taken come back as nullopt or
 * false. Methods that check first and then write do so in separate statements without a
 * transaction or lock, so the caller must keep other users of the store out for the whole call.
 */
#include "tools/devserver/DevStore.h"

#include <openssl/evp.h>
#include <sqlite3.h>

#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

namespace vexa::devserver {

namespace {

// Two lowercase digits per byte, high half first, so the byte 0x0A gives "0a" and the result is
// always twice as long as the input.
std::string Hex(const unsigned char* bytes, std::size_t count) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < count; ++i) {
        out += kDigits[bytes[i] >> 4];
        out += kDigits[bytes[i] & 15];
    }
    return out;
}

std::string RandomHex(int bytes) {
    // Each thread seeds its own engine once, on first use, so concurrent calls share no engine
    // state.
    static thread_local std::mt19937_64 engine{std::random_device{}()};
    std::vector<unsigned char> raw(static_cast<std::size_t>(bytes));
    for (unsigned char& b : raw)
        b = static_cast<unsigned char>(engine() & 0xFF);
    return Hex(raw.data(), raw.size());
}

// The hex MD5 of the value: as on the real server, the same bytes always have the same version, so no client can
// count on a rewrite of unchanged bytes giving a new one.
std::string VersionOf(const std::string& value) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // MD5 fills 16 bytes of the larger buffer and sets length to match, so a version has 32 hex
    // digits. The call can fail where OpenSSL does not offer MD5, hence the check.
    if (EVP_Digest(value.data(), value.size(), digest, &length, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("devserver: cannot hash a value");
    }
    return Hex(digest, length);
}

}  // namespace

// One statement of the store's cache, bound in order and stepped; reset for its next use on scope exit. A statement
// still in use (never the case today) is prepared afresh rather than reset under its first user.
class DevStore::Statement {
public:
    // Looking up the SQL creates an empty entry on first use. The entry's address is kept, so
    // cache entries must not move or be erased while a Statement lives.
    Statement(DevStore& store, const char* sql) : cached_(&store.statements_[sql]) {
        if (cached_->statement != nullptr && !cached_->busy) {
            stmt_ = cached_->statement;
        } else {
            if (sqlite3_prepare_v2(store.db_, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
                throw std::runtime_error(std::string("devserver: bad statement: ") + sqlite3_errmsg(store.db_));
            }
            // The first statement prepared for this SQL goes into the cache and outlives this
            // object. If the cached one is busy, the new one stays private, marked by a null
            // cached_, and the destructor finalizes it.
            if (cached_->statement == nullptr) {
                cached_->statement = stmt_;
            } else {
                cached_ = nullptr;
            }
        }
        if (cached_ != nullptr) cached_->busy = true;
    }
    ~Statement() {
        if (cached_ == nullptr) {
            sqlite3_finalize(stmt_);
            return;
        }
        // Lookups usually stop after their first row, so without this reset the statement would
        // stay active and hold its read open. Clearing the bindings keeps old values from reaching
        // the next user.
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
        cached_->busy = false;
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // SQLITE_TRANSIENT makes SQLite copy the text at once, so temporaries may be passed. An empty
    // string is bound as '' and not as NULL, which the NOT NULL columns and the NULLIF in
    // CreateAccount count on.
    Statement& Bind(const std::string& text) {
        sqlite3_bind_text(stmt_, ++index_, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(std::int64_t value) {
        sqlite3_bind_int64(stmt_, ++index_, value);
        return *this;
    }
    // True while a row is there.
    bool Step() {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        // Anything but a row or a normal end lands here, including a broken UNIQUE or NOT NULL
        // constraint.
        throw std::runtime_error(std::string("devserver: ") + sqlite3_errmsg(sqlite3_db_handle(stmt_)));
    }
    // A NULL column reads as an empty string. The length comes from SQLite, so text with embedded
    // zero bytes is kept whole.
    std::string Text(int column) const {
        const auto* text = sqlite3_column_text(stmt_, column);
        return text != nullptr ? std::string(reinterpret_cast<const char*>(text),
                                             static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
                               : std::string();
    }
    std::int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }

private:
    // Null when this object owns stmt_ itself.
    CachedStatement* cached_;
    sqlite3_stmt* stmt_ = nullptr;
    // SQLite numbers placeholders from 1, so Bind increments before use. The count never goes
    // back, so all binding comes before the first Step.
    int index_ = 0;
};

DevStore::DevStore(const std::string& path) {
    if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) {
        // The message belongs to the connection, so it is copied before the close. The close is
        // needed here because a constructor that throws never gets its destructor run.
        const std::string message = db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw std::runtime_error("devserver: cannot open " + path + ": " + message);
    }
    Exec("PRAGMA journal_mode=WAL");
    // Existing tables are left as they are, so a column added to this text does not reach a
    // database file made earlier. google_id may be NULL in many rows despite UNIQUE, but username
    // has no such constraint, so its uniqueness rests on lookups made before a write.
    Exec(
        "CREATE TABLE IF NOT EXISTS accounts (id TEXT PRIMARY KEY, username TEXT NOT NULL, display_name TEXT NOT "
        "NULL DEFAULT '', google_id TEXT UNIQUE, metadata TEXT NOT NULL DEFAULT '{}')");
    Exec("CREATE TABLE IF NOT EXISTS devices (id TEXT PRIMARY KEY, user_id TEXT NOT NULL, seq INTEGER NOT NULL)");
    Exec(
        "CREATE TABLE IF NOT EXISTS tokens (token TEXT PRIMARY KEY, kind INTEGER NOT NULL, user_id TEXT NOT NULL, "
        "expires INTEGER NOT NULL)");
    Exec(
        "CREATE TABLE IF NOT EXISTS objects (collection TEXT NOT NULL, key TEXT NOT NULL, user_id TEXT NOT NULL, "
        "value TEXT NOT NULL, version TEXT NOT NULL, permission_read INTEGER NOT NULL, permission_write INTEGER NOT "
        "NULL, create_time INTEGER NOT NULL, update_time INTEGER NOT NULL, PRIMARY KEY (collection, key, user_id))");
}

DevStore::~DevStore() {
    // Statements go first, since sqlite3_close refuses to close a connection that still has some.
    for (auto& [sql, cached] : statements_)
        sqlite3_finalize(cached.statement);
    sqlite3_close(db_);
}

void DevStore::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // SQLite allocated the message, so it is copied and then freed before the throw.
        const std::string message = error != nullptr ? error : "unknown";
        sqlite3_free(error);
        throw std::runtime_error("devserver: " + message);
    }
}

std::optional<std::string> DevStore::UserOfDevice(const std::string& deviceId) {
    Statement s(*this, "SELECT user_id FROM devices WHERE id = ?");
    s.Bind(deviceId);
    if (!s.Step()) return std::nullopt;
    return s.Text(0);
}

std::optional<std::string> DevStore::UserOfGoogle(const std::string& googleId) {
    Statement s(*this, "SELECT id FROM accounts WHERE google_id = ?");
    s.Bind(googleId);
    if (!s.Step()) return std::nullopt;
    return s.Text(0);
}

// The comparison is SQLite's default, byte by byte, so "Ada" and "ada" are different names.
std::optional<std::string> DevStore::UserOfUsername(const std::string& username) {
    Statement s(*this, "SELECT id FROM accounts WHERE username = ?");
    s.Bind(username);
    if (!s.Step()) return std::nullopt;
    return s.Text(0);
}

// The id is 16 random bytes written as 8-4-4-4-12 hex digits. The username is stored without a
// lookup, so the caller must first make sure it is free; an empty one becomes "user" plus ten hex
// digits. An empty googleId is stored as NULL, so accounts without one do not collide. A device
// already linked elsewhere stays with its owner.
std::string DevStore::CreateAccount(const std::string& deviceId, const std::string& googleId,
                                    const std::string& username) {
    const std::string id =
        RandomHex(4) + "-" + RandomHex(2) + "-" + RandomHex(2) + "-" + RandomHex(2) + "-" + RandomHex(6);
    {
        Statement s(*this, "INSERT INTO accounts (id, username, google_id) VALUES (?, ?, NULLIF(?, ''))");
        s.Bind(id).Bind(username.empty() ? "user" + RandomHex(5) : username).Bind(googleId).Step();
    }
    if (!deviceId.empty()) LinkDevice(id, deviceId);
    return id;
}

// Devices are listed in the order they were linked. An account without devices is still returned,
// with an empty list.
std::optional<Account> DevStore::GetAccount(const std::string& userId) {
    Account account;
    {
        Statement s(*this,
                    "SELECT id, username, display_name, IFNULL(google_id, ''), metadata FROM accounts WHERE id = ?");
        s.Bind(userId);
        if (!s.Step()) return std::nullopt;
        account.id = s.Text(0);
        account.username = s.Text(1);
        account.displayName = s.Text(2);
        account.googleId = s.Text(3);
        account.metadata = s.Text(4);
    }
    Statement s(*this, "SELECT id FROM devices WHERE user_id = ? ORDER BY seq");
    s.Bind(userId);
    while (s.Step())
        account.deviceIds.push_back(s.Text(0));
    return account;
}

bool DevStore::UpdateAccount(const std::string& userId, const std::optional<std::string>& username,
                             const std::optional<std::string>& displayName) {
    if (username) {
        // The name is checked before anything is written, so a refusal leaves the display name
        // unchanged too. An account may set the name it already has.
        if (const auto owner = UserOfUsername(*username); owner && *owner != userId) return false;
        Statement s(*this, "UPDATE accounts SET username = ? WHERE id = ?");
        s.Bind(*username).Bind(userId).Step();
    }
    if (displayName) {
        Statement s(*this, "UPDATE accounts SET display_name = ? WHERE id = ?");
        s.Bind(*displayName).Bind(userId).Step();
    }
    return true;
}

void DevStore::SetMetadata(const std::string& userId, const std::string& metadata) {
    Statement s(*this, "UPDATE accounts SET metadata = ? WHERE id = ?");
    s.Bind(metadata).Bind(userId).Step();
}

// Replaces the Google id the account had before. Linking the same id to the same account again
// succeeds.
bool DevStore::LinkGoogle(const std::string& userId, const std::string& googleId) {
    const auto owner = UserOfGoogle(googleId);
    if (owner && *owner != userId) return false;
    Statement s(*this, "UPDATE accounts SET google_id = ? WHERE id = ?");
    s.Bind(googleId).Bind(userId).Step();
    return true;
}

// A device belongs to one account at a time: linking it again to its owner is a success without a
// write, and another account gets false. The new seq is one above the highest in the whole table,
// so the first device gets 1, and after 1, 2 and 5 the next gets 6.
bool DevStore::LinkDevice(const std::string& userId, const std::string& deviceId) {
    const auto owner = UserOfDevice(deviceId);
    if (owner) return *owner == userId;
    Statement s(*this,
                "INSERT INTO devices (id, user_id, seq) VALUES (?, ?, (SELECT IFNULL(MAX(seq), 0) + 1 FROM devices))");
    s.Bind(deviceId).Bind(userId).Step();
    return true;
}

void DevStore::UnlinkDevice(const std::string& userId, const std::string& deviceId) {
    // Matching the user as well keeps one account from removing another's device; in that case no
    // row changes and nothing is reported.
    Statement s(*this, "DELETE FROM devices WHERE id = ? AND user_id = ?");
    s.Bind(deviceId).Bind(userId).Step();
}

void DevStore::IssueToken(const std::string& token, TokenKind kind, const std::string& userId, std::int64_t expires) {
    Statement s(*this, "INSERT OR REPLACE INTO tokens (token, kind, user_id, expires) VALUES (?, ?, ?, ?)");
    s.Bind(token).Bind(static_cast<std::int64_t>(kind)).Bind(userId).Bind(expires).Step();
}

std::optional<std::string> DevStore::TokenOwner(const std::string& token, TokenKind kind, std::int64_t now) {
    // The kind must match, so a token issued for one purpose is not accepted for another. A token
    // expiring at 100 still works at 99 and no longer at 100. Expired rows are passed over, not
    // deleted.
    Statement s(*this, "SELECT user_id FROM tokens WHERE token = ? AND kind = ? AND expires > ?");
    s.Bind(token).Bind(static_cast<std::int64_t>(kind)).Bind(now);
    if (!s.Step()) return std::nullopt;
    return s.Text(0);
}

void DevStore::RevokeToken(const std::string& token) {
    Statement s(*this, "DELETE FROM tokens WHERE token = ?");
    s.Bind(token).Step();
}

std::optional<StoredObject> DevStore::ReadObject(const std::string& collection, const std::string& key,
                                                 const std::string& userId) {
    Statement s(*this,
                "SELECT value, version, permission_read, permission_write, create_time, update_time FROM objects "
                "WHERE collection = ? AND key = ? AND user_id = ?");
    s.Bind(collection).Bind(key).Bind(userId);
    if (!s.Step()) return std::nullopt;
    // The values fill StoredObject by position, so their order must follow both its fields and the
    // selected columns. The permissions are only reported here, not enforced.
    StoredObject object{
        collection, key,     userId, s.Text(0), s.Text(1), static_cast<int>(s.Int(2)), static_cast<int>(s.Int(3)),
        s.Int(4),   s.Int(5)};
    return object;
}

// An empty expectation accepts any state, "*" demands that the object does not exist yet, and
// anything else must equal the stored version, which a missing object never does.
bool DevStore::VersionMatches(const std::string& collection, const std::string& key, const std::string& userId,
                              const std::string& expectedVersion) {
    if (expectedVersion.empty()) return true;
    const auto existing = ReadObject(collection, key, userId);
    if (expectedVersion == "*") return !existing;
    return existing && existing->version == expectedVersion;
}

// Returns the new version, or nullopt when the expectation fails. The version and times inside the
// passed object are ignored: the version is computed from the value and the times come from now.
std::optional<std::string> DevStore::WriteObject(const StoredObject& object, const std::string& expectedVersion,
                                                 std::int64_t now) {
    if (!VersionMatches(object.collection, object.key, object.userId, expectedVersion)) return std::nullopt;
    const std::string version = VersionOf(object.value);
    // Both times are bound to now, but the conflict branch leaves create_time out. An object
    // written at 100 and again at 250 keeps create_time 100 and gets update_time 250.
    Statement s(*this,
                "INSERT INTO objects (collection, key, user_id, value, version, permission_read, permission_write, "
                "create_time, update_time) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (collection, key, user_id) "
                "DO UPDATE SET value = excluded.value, version = excluded.version, permission_read = "
                "excluded.permission_read, permission_write = excluded.permission_write, update_time = "
                "excluded.update_time");
    s.Bind(object.collection)
        .Bind(object.key)
        .Bind(object.userId)
        .Bind(object.value)
        .Bind(version)
        .Bind(static_cast<std::int64_t>(object.permissionRead))
        .Bind(static_cast<std::int64_t>(object.permissionWrite))
        .Bind(now)
        .Bind(now)
        .Step();
    return version;
}

// True means the expectation held, not that a row was removed: deleting a missing object with an
// empty expectation also gives true.
bool DevStore::DeleteObject(const std::string& collection, const std::string& key, const std::string& userId,
                            const std::string& expectedVersion) {
    if (!VersionMatches(collection, key, userId, expectedVersion)) return false;
    Statement s(*this, "DELETE FROM objects WHERE collection = ? AND key = ? AND user_id = ?");
    s.Bind(collection).Bind(key).Bind(userId).Step();
    return true;
}

}  // namespace vexa::devserver
