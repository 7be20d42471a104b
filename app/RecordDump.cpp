/*
 * Prints the saved records of a data folder as text, one to a line. Run finds the folder and its
 * store, takes a shared lock, loads the records through a read-only store and writes each through
 * Line. The checks go from the folder to the file to the lock, so each failure gets its own
 * message.
 */
#include "app/RecordDump.h"

#include <charconv>
#include <cstdio>
#include <system_error>

#include "engine/prefs/DataFolder.h"
#include "engine/prefs/DataFolderLock.h"
#include "engine/prefs/SqlitePreferenceStore.h"

namespace vexa {
namespace {

// The backslash is escaped as well, so the text can be turned back without doubt: a real tab
// becomes \t, while a backslash followed by a t becomes \\t.
void AppendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        // Where char is signed, the bytes of UTF-8 text from 0x80 up are negative and would pass
        // the test for control characters; as unsigned they are copied unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\t') {
            out += "\\t";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\\') {
            out += "\\\\";
        } else if (byte < 0x20 || byte == 0x7f) {
            // Room for the backslash, the x, two digits and the closing zero: byte 27 gives \x1b.
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            out += escape;
        } else {
            out += c;
        }
    }
}

}  // namespace

// The line does not carry the type: the int 5 and the string "5" print alike.
std::string RecordDump::Line(std::string_view key, const engine::PreferenceValue& value) {
    std::string line;
    AppendEscaped(line, key);
    line += '\t';
    if (const int* i = std::get_if<int>(&value)) {
        line += std::to_string(*i);
    } else if (const float* f = std::get_if<float>(&value)) {
        char text[32];
        const auto [end, ec] = std::to_chars(text, text + sizeof text, *f);
        line.append(text, ec == std::errc() ? end : text);
    } else {
        AppendEscaped(line, std::get<std::string>(value));
    }
    return line;
}

int RecordDump::Run(const CommandLine& options, std::ostream& out, std::ostream& err) {
    // Chosen as the game chooses it, but never made: a dump leaves no trace.
    auto folder = engine::DataFolder::Choose(options.dataDir ? options.dataDir->string() : std::string(),
                                             engine::DataFolder::ProcessEnvironment);
    if (!folder) {
        err << "vexa: no data folder: " << folder.error().message << "\n";
        return 2;
    }
    std::error_code ec;
    const auto status = std::filesystem::status(*folder, ec);
    // A folder that does not exist passes here and is reported below as having no saved progress,
    // with exit code 1 instead of 2.
    if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) {
        err << "vexa: no data folder: The data folder " << folder->string() << " is not a folder\n";
        return 2;
    }
    const std::filesystem::path file = *folder / engine::SqlitePreferenceStore::kFileName;
    if (!std::filesystem::exists(file, ec)) {
        err << "vexa: no saved progress in " << folder->string() << " (no " << file.filename().string() << ")\n";
        return 1;
    }
    // Shared: a game playing on the folder holds it alone, so what is printed is never half of its session.
    auto lock = engine::DataFolderLock::Acquire(*folder, engine::DataFolderLock::Kind::Shared,
                                                engine::SqlitePreferenceStore::kDefaultBusyTimeoutMs);
    if (!lock) {
        err << "vexa: the records cannot be read: " << lock.error().message
            << "; nothing was changed. Let it quit, then try again.\n";
        return 1;
    }
    engine::SqlitePreferenceStore store(file, engine::SqlitePreferenceStore::kDefaultBusyTimeoutMs,
                                        engine::SqlitePreferenceStore::Access::ReadOnly);
    auto records = store.Load();
    if (!records) {
        err << "vexa: the records cannot be read: " << records.error().message << "; nothing was changed.\n";
        return 1;
    }
    for (const auto& [key, value] : *records)
        out << Line(key, value) << '\n';
    // Flushed before the stream is tested, so a write that fails only when the buffer empties
    // still gives exit code 1.
    out.flush();
    return out ? 0 : 1;
}

}  // namespace vexa
