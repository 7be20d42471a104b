// What the SDK knows of the game's remote configuration record: no field, only the record's registered type and
// address, through which the document's game_config section is read into it by key.
#pragma once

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
};

}  // namespace vexa
