#include "backend/core/ServerConfigRecord.h"

#include <cstdlib>

#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

std::string ServerConfigRecord::Key() const {
    // A key built into content moves to a setting with the same default.
    if (const char* fromSetting = std::getenv("VEXA_SERVER_KEY"); fromSetting != nullptr && *fromSetting != '\0') {
        return fromSetting;
    }
    return _key;
}

void ServerConfigRecord::Reflect(engine::TypeBuilder<ServerConfigRecord>& t) {
    t.Field("Protocol", &ServerConfigRecord::_protocol)
        .Field("Host", &ServerConfigRecord::_host)
        .Field("Port", &ServerConfigRecord::_port)
        .Field("Key", &ServerConfigRecord::_key);
}

namespace {
const engine::TypeRegistrar<ServerConfigRecord> registrar("ServerConfigRecord");
}

}  // namespace vexa
