/*
 * Gives game code one static entry point to stored preferences, both for plain values and for
 * whole objects kept as JSON text. The plain calls go straight to engine preferences, while object
 * calls pass through Serialize or Deserialize with one shared set of settings, so text is written
 * and read by the same rules. Failures, including standard exceptions thrown on the way, come back
 * as a Result.
 */
#include "framework/save/PersistentData.h"

#include <exception>
#include <utility>

#include "engine/json/JsonFormWriter.h"
#include "engine/json/JsonReader.h"
#include "engine/prefs/Preferences.h"

namespace vexa {

void PersistentData::SetInt(std::string_view key, int v) {
    engine::Preferences::SetInt(key, v);
}

int PersistentData::GetInt(std::string_view key, int dv) {
    return engine::Preferences::GetInt(key, dv);
}

void PersistentData::SetFloat(std::string_view key, float v) {
    engine::Preferences::SetFloat(key, v);
}

void PersistentData::SetString(std::string_view key, std::string_view value) {
    engine::Preferences::SetString(key, value);
}

void PersistentData::SetStringMoved(std::string_view key, std::string&& value) {
    engine::Preferences::SetStringMoved(key, std::move(value));
}

std::string PersistentData::GetString(std::string_view key, std::string_view dv) {
    return engine::Preferences::GetString(key, dv);
}

bool PersistentData::HasKey(std::string_view key) {
    return engine::Preferences::HasKey(key);
}

bool PersistentData::HoldsString(std::string_view key, std::string_view value) {
    return engine::Preferences::HoldsString(key, value);
}

std::size_t PersistentData::StringLength(std::string_view key) {
    return engine::Preferences::StringLength(key);
}

void PersistentData::DeleteKey(std::string_view key) {
    engine::Preferences::DeleteKey(key);
}

// The text is complete before the preference is touched, so a failed write leaves the value stored
// under the key as it was.
engine::Result<void> PersistentData::SaveJsonData(const void* obj, const engine::TypeInfo& type, std::string_view key) {
    engine::Result<std::string> text = Serialize(obj, type);
    if (!text) return engine::Fail("cannot write '" + std::string(key) + "': " + text.error().message);
    SetString(key, *text);
    return {};
}

engine::Result<std::string> PersistentData::Serialize(const void* obj, const engine::TypeInfo& type) {
    return Serialize(obj, type, GetSerializerSettings());
}

engine::Result<std::string> PersistentData::Serialize(const void* obj, const engine::TypeInfo& type,
                                                      const SerializerSettings& settings, std::size_t reserve) {
    // Null is an error here, not an empty document, so a missing object cannot overwrite stored
    // data through SaveJsonData.
    if (obj == nullptr) return engine::Fail("there is no " + type.name() + " to write");
    // Game code calls this from the frame loop: a throwing member accessor must come back as an error.
    try {
        return engine::JsonFormWriter::Write(type, obj, settings.form, nullptr, reserve);
    } catch (const std::exception& e) {
        return engine::Fail("writing a " + type.name() + " failed: " + e.what());
    }
}

// A missing key is a success holding a null pointer, so callers must test the pointer as well as
// the result. That lets them tell "nothing stored" from text that could not be read.
engine::Result<engine::InstancePtr> PersistentData::LoadJsonData(std::string_view key, const engine::TypeInfo& type) {
    if (!HasKey(key)) return engine::InstancePtr(nullptr, [](void*) {});
    return Deserialize(GetString(key), type);
}

engine::Result<engine::InstancePtr> PersistentData::LoadJsonDataWithoutDefault(std::string_view key,
                                                                               const engine::TypeInfo& type) {
    // Without a stored value an empty JSON object is read instead, so the caller gets an instance
    // built by the reader with no members supplied, where LoadJsonData would give null.
    return Deserialize(HasKey(key) ? GetString(key) : std::string("{}"), type);
}

engine::Result<engine::InstancePtr> PersistentData::Deserialize(std::string_view data, const engine::TypeInfo& type) {
    try {
        return engine::JsonReader::Read(type, data, GetSerializerSettings().read);
    } catch (const std::exception& e) {
        return engine::Fail("reading a " + type.name() + " failed: " + e.what());
    }
}

const SerializerSettings& PersistentData::GetSerializerSettings() {
    // Built on the first call and shared from then on; the returned reference stays valid until
    // the process shuts down.
    static const SerializerSettings settings;
    return settings;
}

}  // namespace vexa
