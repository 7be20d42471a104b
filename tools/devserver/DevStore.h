// The local server's storage in SQLite: accounts with their device and Google ids, issued tokens, and storage
// objects with versions. A file path keeps it across runs; ":memory:" keeps it for the process.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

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
    // A new account owning the device id (or the Google id when the device id is empty).
    std::string CreateAccount(const std::string& deviceId, const std::string& googleId);
    std::optional<Account> GetAccount(const std::string& userId);
    void UpdateAccount(const std::string& userId, const std::optional<std::string>& username,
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
    // Writes and returns the new version; none when `expectedVersion` is given and does not match ("*" asks that
    // the object not exist yet).
    std::optional<std::string> WriteObject(const StoredObject& object, const std::string& expectedVersion,
                                           std::int64_t now);
    // False on a version that does not match.
    bool DeleteObject(const std::string& collection, const std::string& key, const std::string& userId,
                      const std::string& expectedVersion);

private:
    void Exec(const char* sql);

    sqlite3* db_ = nullptr;
};

}  // namespace vexa::devserver
