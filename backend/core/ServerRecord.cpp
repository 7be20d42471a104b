#include "backend/core/ServerRecord.h"

#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void ServerRecord::Reflect(engine::TypeBuilder<ServerRecord>& t) {
    t.Field("Local", &ServerRecord::_local)
        .Field("Development", &ServerRecord::_development)
        .Field("Production", &ServerRecord::_production)
        .Field("UseLocal", &ServerRecord::_useLocal);
}

namespace {
const engine::TypeRegistrar<ServerRecord> registrar("ServerRecord");
}

}  // namespace vexa
