// The local server's storage in SQLite: accounts with their device and Google ids, issued tokens, and storage
// objects whose versions are a hash of their value. A file path keeps it across runs; ":memory:" keeps it for the
// process.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace vexa::devserver {

struct Account {
    std::string id;
    std::string username;
    std::string displayName;
    std::string googleId;
    std::string metadata = "{}";
    std::vector<std::string> deviceIds;
};

struct StoredObject {
    std::string collection;
    std::string key;
    std::string userId;
    std::string value;
    std::string version;
    int permissionRead = 1;
    int permissionWrite = 1;
    std::int64_t createTime = 0;
    std::int64_t updateTime = 0;
};

enum class TokenKind { Auth = 0, Refresh = 1 };

class DevStore {
public:
    // Throws std::runtime_error when the database cannot be opened or set up.
    explicit DevStore(const std::string& path);
    ~DevStore();
    DevStore(const DevStore&) = delete;
    DevStore& operator=(const DevStore&) = delete;

    std::optional<std::string> UserOfDevice(const std::string& deviceId);
    std::optional<std::string> UserOfGoogle(const std::string& googleId);
    std::optional<std::string> UserOfUsername(const std::string& username);
    // A new account owning the device id (or the Google id when the device id is empty), named `username` or, when
    // that is empty, a generated name. The caller checks that the name is free.
    std::string CreateAccount(const std::string& deviceId, const std::string& googleId,
                              const std::string& username = {});
    std::optional<Account> GetAccount(const std::string& userId);
    // False, changing nothing, when another account holds the user name already.
    bool UpdateAccount(const std::string& userId, const std::optional<std::string>& username,
                       const std::optional<std::string>& displayName);
    void SetMetadata(const std::string& userId, const std::string& metadata);
    // False when another account holds the Google id already.
    bool LinkGoogle(const std::string& userId, const std::string& googleId);
    // False when another account holds the device id already.
    bool LinkDevice(const std::string& userId, const std::string& deviceId);
    void UnlinkDevice(const std::string& userId, const std::string& deviceId);

    void IssueToken(const std::string& token, TokenKind kind, const std::string& userId, std::int64_t expires);
    // The owner of a live token of that kind.
    std::optional<std::string> TokenOwner(const std::string& token, TokenKind kind, std::int64_t now);
    void RevokeToken(const std::string& token);

    std::optional<StoredObject> ReadObject(const std::string& collection, const std::string& key,
                                           const std::string& userId);
    // Whether a conditional write or delete may go ahead: no version always may, "*" only while the object does not
    // exist, any other only over that version.
    bool VersionMatches(const std::string& collection, const std::string& key, const std::string& userId,
                        const std::string& expectedVersion);
    // Writes and returns the new version, a hash of the value; none when `expectedVersion` does not match. The
    // create time stays that of the first write.
    std::optional<std::string> WriteObject(const StoredObject& object, const std::string& expectedVersion,
                                           std::int64_t now);
    // False on a version that does not match.
    bool DeleteObject(const std::string& collection, const std::string& key, const std::string& userId,
                      const std::string& expectedVersion);

    // Runs `work` in one transaction: all of its writes, or none when it throws.
    template <class Work>
    void InTransaction(Work&& work) {
        Exec("BEGIN");
        try {
            work();
        } catch (...) {
            Exec("ROLLBACK");
            throw;
        }
        Exec("COMMIT");
    }

private:
    class Statement;
    struct CachedStatement {
        sqlite3_stmt* statement = nullptr;
        bool busy = false;
    };

    void Exec(const char* sql);

    sqlite3* db_ = nullptr;
    // Prepared once, not on every request; keyed by the text's address, as every statement is a literal.
    std::unordered_map<const char*, CachedStatement> statements_;
};

}  // namespace vexa::devserver
