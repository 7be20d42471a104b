// The game server's endpoint record of the build: local, development and production endpoints; the production one
// is always the one used.
#pragma once

#include "backend/core/ServerConfigRecord.h"
#include "engine/core/Ref.h"

namespace vexa {

class ServerRecord : public engine::DataAsset {
public:
    ServerConfigRecord* Local() const { return _local.Get(); }
    ServerConfigRecord* Development() const { return _development.Get(); }
    ServerConfigRecord* Production() const { return _production.Get(); }
    bool UseLocal() const { return _useLocal; }
    // Production whatever UseLocal says.
    ServerConfigRecord* Config() const { return _production.Get(); }

    static void Reflect(engine::TypeBuilder<ServerRecord>& t);

private:
    engine::Ref<ServerConfigRecord> _local;
    engine::Ref<ServerConfigRecord> _development;
    engine::Ref<ServerConfigRecord> _production;
    bool _useLocal = false;
};

}  // namespace vexa
