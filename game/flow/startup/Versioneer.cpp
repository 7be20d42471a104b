/*
 * Keeps the stored version record and compares versions to decide which migrations run. Init fills
 * the shared data from the preferences, CheckVersion only reads it, and Complete advances and
 * stores it, so all checks of a start-up belong between those two calls. Versions are compared as
 * lists of numbers, not as text.
 */
#include "game/flow/startup/Versioneer.h"

#include <charconv>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/json/JsonReader.h"
#include "engine/json/StoredJson.h"
#include "engine/prefs/Preferences.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {
namespace {

// Lives for this process only; unlike Data it is not reflected and so never enters the stored
// record.
struct VersioneerState {
    std::optional<std::string> applicationVersion;
    bool firstInstall = false;
};

// A function-local static is built on first use, so it does not depend on the order in which
// static objects of different files are set up.
VersioneerState& State() {
    static VersioneerState s;
    return s;
}

// Lets CheckVersion compare a version that was never recorded, such as the highest one after a
// first installation, without a null case.
const std::string& Text(const std::optional<std::string>& v) {
    static const std::string empty;
    return v ? *v : empty;
}

const engine::ProcessReset reset{[] { Versioneer::ResetForTests(); }};
const engine::TypeRegistrar<Versioneer::Data> registrar("VersioneerData");

}  // namespace

Versioneer::Data Versioneer::data;

void Versioneer::Data::Reflect(engine::TypeBuilder<Data>& t) {
    t.Field("previousVersion", &Data::previousVersion)
        .Field("firstVersion", &Data::firstVersion)
        .Field("highestVersion", &Data::highestVersion);
}

std::string Versioneer::ApplicationVersion() {
    return State().applicationVersion.value_or(engine::Application::version());
}

void Versioneer::SetApplicationVersionForTests(std::string version) {
    State().applicationVersion = std::move(version);
}

bool Versioneer::firstInstall() {
    return State().firstInstall;
}

// Three outcomes: no key gives a fresh record, unreadable text gives one that blocks the
// migrations, and readable text is taken over as it is. The first two are stored at once.
void Versioneer::Init() {
    State().firstInstall = !engine::Preferences::HasKey(KEY);
    if (State().firstInstall) {
        data = Data{};
        data.previousVersion = std::string();
        data.firstVersion = ApplicationVersion();
        SaveData();
        return;
    }
    const std::string text = engine::Preferences::GetString(KEY);
    auto read = engine::JsonReader::Read<Data>(text);
    if (!read) {
        // Running every migration over unknown progress could wipe it: treat it as this version's and run none.
        engine::Log::Error(std::string("The version record ") + KEY + " cannot be read (" + read.error().message +
                           "); it is kept under " + KEY + "_UNREADABLE and no migration runs this time.");
        engine::Preferences::SetString(std::string(KEY) + "_UNREADABLE", text);
        data = Data{};
        // With this version as the baseline, CheckVersion would need a version both newer than the
        // application and not newer than it, so no callback can run.
        data.previousVersion = ApplicationVersion();
        data.firstVersion = std::string();
        data.highestVersion = ApplicationVersion();
        SaveData();
        return;
    }
    data = std::move(*read);
}

void Versioneer::SaveData() {
    auto text = engine::StoredJson::Write(data);
    if (!text) {
        // The preferences keep their earlier text when writing fails; only the copy in memory has
        // moved on.
        engine::Log::Error(std::string("The version record could not be written: ") + text.error().message);
        return;
    }
    engine::Preferences::SetString(KEY, *text);
}

void Versioneer::Complete() {
    const std::string app = ApplicationVersion();
    data.previousVersion = app;
    // The highest version only climbs: after completing 1.0.19 and then 1.0.17, previous is 1.0.17
    // but highest stays 1.0.19.
    if (!data.highestVersion || IsVersionNewer(app, *data.highestVersion)) data.highestVersion = app;
    SaveData();
}

void Versioneer::CheckVersion(const std::string& version, const std::function<void()>& callback) {
    const std::string& previous = Text(data.previousVersion);
    const std::string& highest = Text(data.highestVersion);
    // The later of the two is the baseline. With previous 1.0.15, highest 1.0.16 and application
    // 1.0.17, the check for 1.0.16 does nothing and the one for 1.0.17 runs.
    const std::string& baseline = IsVersionNewer(highest, previous) ? highest : previous;
    const std::string app = ApplicationVersion();
    const bool appAtOrAbove = IsVersionNewer(app, version) || IsVersionSame(app, version);
    if (IsVersionNewer(version, baseline) && appAtOrAbove && callback) callback();
}

// Splits at the dots and always returns at least one part: "1.0.14" gives {1, 0, 14}, and "1..2"
// gives {1, 0, 2} because an empty part counts as 0.
std::vector<int> Versioneer::GetVersionInt(const std::string& v) {
    std::vector<int> parts;
    size_t start = 0;
    for (;;) {
        const size_t dot = v.find('.', start);
        const std::string part = v.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        int value = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // A part that is not wholly a number counts as 0 ("3b" too).
        if (ec != std::errc() || end != part.data() + part.size()) value = 0;
        parts.push_back(value);
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return parts;
}

// The first differing part decides, so 1.0.14 is newer than 1.0.3, which a text comparison would
// reverse.
bool Versioneer::IsVersionNewer(const std::vector<int>& va, const std::vector<int>& vb) {
    const size_t n = std::min(va.size(), vb.size());
    for (size_t i = 0; i < n; ++i) {
        if (va[i] != vb[i]) return va[i] > vb[i];
    }
    // With equal leading parts the longer list wins: {1, 0, 0} is newer than {1, 0}, and
    // IsVersionSame also tells them apart.
    return va.size() > vb.size();
}

bool Versioneer::IsVersionSame(const std::vector<int>& va, const std::vector<int>& vb) {
    return va == vb;
}

bool Versioneer::IsVersionNewer(const std::string& va, const std::string& vb) {
    return IsVersionNewer(GetVersionInt(va), GetVersionInt(vb));
}

bool Versioneer::IsVersionSame(const std::string& va, const std::string& vb) {
    return IsVersionSame(GetVersionInt(va), GetVersionInt(vb));
}

void Versioneer::ResetForTests() {
    State() = VersioneerState{};
    data = Data{};
}

}  // namespace vexa
