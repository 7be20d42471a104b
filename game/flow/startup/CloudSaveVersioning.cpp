/*
 * Turns the start-up's shared version record into text for the cloud copy and puts such text back
 * into it. Readable and Take judge text through the same Read, so a text that one accepts the
 * other does too.
 */
#include "game/flow/startup/CloudSaveVersioning.h"

#include "engine/core/Log.h"
#include "engine/json/JsonReader.h"
#include "engine/json/StoredJson.h"
#include "game/flow/startup/Versioneer.h"

namespace vexa {

namespace {

engine::Result<Versioneer::Data> Read(std::string_view text) {
    engine::Result<Versioneer::Data> read = engine::JsonReader::Read<Versioneer::Data>(text);
    // Text that parses but names no previous version fails as well, so Take cannot blank the local
    // one with it.
    if (read && (!read->previousVersion || read->previousVersion->empty()))
        return engine::Fail("the copy's version record names no version");
    return read;
}

}  // namespace

std::string CloudSaveVersioning::Current() const {
    Versioneer::Data versions = Versioneer::data;
    // Dropped from a local copy, so the shared record keeps its first version.
    versions.firstVersion.reset();
    engine::Result<std::string> text = engine::StoredJson::Write(versions);
    if (!text) {
        engine::Log::Error("Cloud save: the version of the records cannot be written: " + text.error().message);
        // A failed write reaches the caller as empty text.
        return {};
    }
    return *text;
}

bool CloudSaveVersioning::Readable(std::string_view text) const {
    return Read(text).has_value();
}

void CloudSaveVersioning::Take(const std::optional<std::string>& text) {
    if (text) {
        engine::Result<Versioneer::Data> read = Read(*text);
        if (!read) {
            engine::Log::Error("Cloud save: the copy's version does not read (" + read.error().message +
                               "); the version record is kept");
        } else {
            // The highest too: a migration the copy went through once must not run over it again.
            Versioneer::data.previousVersion = read->previousVersion;
            Versioneer::data.highestVersion = read->highestVersion;
        }
    }
    // Also reached after a failed read, which writes the record as it stood.
    Versioneer::SaveData();
}

}  // namespace vexa
