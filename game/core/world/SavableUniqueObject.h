// The authored unique id and the small dictionary of named values that a saving component beside it (a breakable's
// save component, a spawner) keeps across game starts. The saving component reports each write to the
// UniqueObjectsManager, which copies the dictionary into its scene's record.
#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class SavableUniqueObject : public engine::Component {
public:
    using Data = std::map<std::string, nlohmann::json>;

    const std::string& Uid() const { return _uid; }
    const Data& SaveData() const { return _save; }

    // Adds the entry or replaces its value.
    void WriteData(const std::string& key, nlohmann::json value);
    // The value, or null when the key is absent. Whole numbers read back from a stored text may be 64-bit.
    const nlohmann::json* ReadData(const std::string& key) const;
    bool HasData(const std::string& key) const { return _save.contains(key); }
    // Takes the stored dictionary as its own; an empty one for an object never stored.
    void Restore(const Data* data);

    static void Reflect(engine::TypeBuilder<SavableUniqueObject>& t);

private:
    bool _unlock = false;  // an authoring-time flag
    std::string _uid;
    Data _save;
};

}  // namespace vexa
