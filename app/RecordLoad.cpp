/*
 * Fills an empty data folder's store from a text file of records. Run works in three stages: it
 * reads and unescapes the whole file into memory, then makes and locks the folder, then applies
 * all records as one set of changes. The order matters, because a bad line must end the run before
 * the folder is created or touched. Unescape reverses the escapes that the record dump writes.
 */
#include "app/RecordLoad.h"

#include <fstream>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/prefs/DataFolder.h"
#include "engine/prefs/DataFolderLock.h"
#include "engine/prefs/PreferenceChanges.h"
#include "engine/prefs/SqlitePreferenceStore.h"

namespace vexa {

namespace {
// The digit's value from 0 to 15, or -1 for another character; capitals are accepted although the
// dump writes small letters.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

engine::Result<std::string> RecordLoad::Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // Steps onto the character after the backslash; the loop's own increment then moves past
        // it.
        if (++i >= text.size()) return engine::Fail("a backslash ends the text");
        switch (text[i]) {
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case '\\':
                out += '\\';
                break;
            case 'x': {
                // Each position is checked against the end before it is read, so a cut "\x4" gives
                // -1 for the low digit and is refused. "\x1b" gives 1 * 16 + 11 = 27.
                const int high = i + 1 < text.size() ? HexDigit(text[i + 1]) : -1;
                const int low = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
                if (high < 0 || low < 0) return engine::Fail("\\x needs two hex digits");
                out += static_cast<char>(high * 16 + low);
                i += 2;
                break;
            }
            default:
                return engine::Fail(std::string("unknown escape \\") + text[i]);
        }
    }
    return out;
}

// Needs options.loadRecords to be set; main calls it only then.
int RecordLoad::Run(const CommandLine& options, std::ostream& out, std::ostream& err) {
    const std::string name = options.loadRecords->string();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*options.loadRecords, ec)) {
        err << "vexa: --load-records: " << name << ": cannot be read: not a regular file\n";
        return 2;
    }
    std::ifstream file(*options.loadRecords, std::ios::binary);
    if (!file) {
        err << "vexa: --load-records: " << name << ": cannot be read\n";
        return 2;
    }
    // Every line is read before anything is stored: a file that fails halfway leaves no half of its records.
    std::vector<std::pair<std::string, std::string>> records;
    int number = 0;
    for (std::string line; std::getline(file, line);) {
        ++number;
        // Drops the carriage return of a CRLF line end. One that belongs to a value is not lost,
        // since the dump writes it as an escape.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        // The first tab divides the line; a later raw tab stays in the value.
        const auto tab = line.find('\t');
        auto key = tab == std::string::npos ? engine::Result<std::string>(engine::Fail("no tab after the key"))
                                            : Unescape(std::string_view(line).substr(0, tab));
        // Without a tab the key is already an error, and the value takes that error over, so tab +
        // 1 is never computed from npos. An empty value is allowed, an empty key is not.
        auto value = key ? Unescape(std::string_view(line).substr(tab + 1)) : key;
        if (key && key->empty()) key = engine::Fail("the key is empty");
        if (!key || !value) {
            err << "vexa: --load-records: " << name << ":" << number << ": "
                << (!key ? key.error().message : value.error().message) << "\n";
            return 2;
        }
        records.emplace_back(std::move(*key), std::move(*value));
    }
    auto folder = engine::DataFolder::Choose(options.dataDir ? options.dataDir->string() : std::string(),
                                             engine::DataFolder::ProcessEnvironment);
    if (!folder) {
        err << "vexa: no data folder: " << folder.error().message << "\n";
        return 2;
    }
    // The error code is not looked at, as the next test decides: whatever happened here, a
    // directory must now be there.
    std::filesystem::create_directories(*folder, ec);
    if (!std::filesystem::is_directory(*folder, ec)) {
        err << "vexa: no data folder: The data folder " << folder->string() << " is not a folder\n";
        return 2;
    }
    const std::filesystem::path store = *folder / engine::SqlitePreferenceStore::kFileName;
    auto lock = engine::DataFolderLock::Acquire(*folder, engine::DataFolderLock::Kind::Exclusive,
                                                engine::SqlitePreferenceStore::kDefaultBusyTimeoutMs);
    if (!lock) {
        err << "vexa: the records cannot be stored: " << lock.error().message << "; nothing was changed.\n";
        return 1;
    }
    // Tested while the exclusive lock is held, so no other holder of that lock can add a store
    // between this test and the write.
    if (std::filesystem::exists(store, ec)) {
        err << "vexa: " << folder->string() << " already holds saved progress; nothing was changed.\n";
        return 1;
    }
    engine::PreferenceChanges changes;
    // Every value is stored as a string, because a line says nothing of its type: 5 goes in as the
    // text "5". The values are moved out, but the vector keeps its length for the count printed at
    // the end, where a key given twice counts twice.
    for (auto& [key, value] : records)
        changes.Set(key, engine::PreferenceValue(std::move(value)));
    engine::SqlitePreferenceStore target(store);
    if (auto applied = target.Apply(changes); !applied) {
        err << "vexa: the records cannot be stored: " << applied.error().message << "\n";
        return 1;
    }
    out << "vexa: " << records.size() << " records stored in " << folder->string() << "\n";
    return 0;
}

}  // namespace vexa
