// The version record that decides which one-time migrations still have to run: the version of the last completed
// start-up, the first version installed, and the highest version ever completed.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/TypeBuilderFwd.h"
#include "game/core/save/VexaSaves.h"

namespace vexa {

class Versioneer {
public:
    // Nullable texts so an empty version is still written ("previousVersion": "").
    struct Data {
        std::optional<std::string> previousVersion = std::string();
        std::optional<std::string> firstVersion = std::string();
        // Kept so that going back to an older build and forward again does not run a migration twice.
        std::optional<std::string> highestVersion;
        static void Reflect(engine::TypeBuilder<Data>& t);
    };

    static constexpr const char* KEY = VexaSaves::VersioneerKey.data();
    static Data data;

    // Reads the record, or writes a first one (previous version empty, first version this one).
    static void Init();
    static void SaveData();
    // The start-up is done: this version becomes the previous (and perhaps the highest) one.
    static void Complete();
    // Runs `callback` when `version` is newer than every version completed before and not newer than this one.
    static void CheckVersion(const std::string& version, const std::function<void()>& callback);

    static std::vector<int> GetVersionInt(const std::string& v);
    static bool IsVersionNewer(const std::string& va, const std::string& vb);
    static bool IsVersionNewer(const std::vector<int>& va, const std::vector<int>& vb);
    static bool IsVersionSame(const std::string& va, const std::string& vb);
    static bool IsVersionSame(const std::vector<int>& va, const std::vector<int>& vb);

    // The running application's version (the build's); tests set another.
    static std::string ApplicationVersion();
    static void SetApplicationVersionForTests(std::string version);
    // Whether Init found no record: a first installation.
    static bool firstInstall();

    static void ResetForTests();
};

}  // namespace vexa
