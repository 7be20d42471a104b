/*
 * Keeps named JSON values in a map that Restore replaces and WriteData changes; neither tells the
 * UniqueObjectsManager, so the caller must report a change itself.
 */
#include "game/core/world/SavableUniqueObject.h"

#include <utility>

#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void SavableUniqueObject::WriteData(const std::string& key, nlohmann::json value) {
    _save.insert_or_assign(key, std::move(value));
}

const nlohmann::json* SavableUniqueObject::ReadData(const std::string& key) const {
    auto it = _save.find(key);
    // Points into the map, so the pointer is no longer valid once Restore replaces the dictionary.
    return it != _save.end() ? &it->second : nullptr;
}

void SavableUniqueObject::Restore(const Data* data) {
    _save = data != nullptr ? *data : Data{};
}

void SavableUniqueObject::Reflect(engine::TypeBuilder<SavableUniqueObject>& t) {
    t.Field("_unlock", &SavableUniqueObject::_unlock).Field("_uid", &SavableUniqueObject::_uid);
}

namespace {
const engine::TypeRegistrar<SavableUniqueObject> registrar("SavableUniqueObject");
}

}  // namespace vexa
