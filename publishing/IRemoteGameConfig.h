// What the SDK knows of the game's remote configuration record: no field, only the record's registered type and
// address, through which the document's game_config section is read into it by key, and the game's word on
// whether a value read can be meant.
#pragma once

#include <string>
#include <string_view>

namespace engine {
class TypeInfo;
}

namespace vexa {

class IRemoteGameConfig {
public:
    virtual ~IRemoteGameConfig() = default;
    // Null when the record's type is not registered; the section is then passed by.
    virtual const engine::TypeInfo* RemoteConfigType() const = 0;
    // The record itself (the object RemoteConfigType describes).
    virtual void* RemoteConfigRecord() = 0;
    // Why the value `key` holds now cannot be meant (a count below 0, a time beyond what the game's integers hold);
    // empty when it can, and for a key the record does not check.
    virtual std::string CheckRemoteValue(std::string_view key) const = 0;
};

}  // namespace vexa
