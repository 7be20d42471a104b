// One game-server endpoint: scheme, host, port and the server key the server asks of clients.
#pragma once

#include <string>

#include "engine/core/DataAsset.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class ServerConfigRecord : public engine::DataAsset {
public:
    const std::string& Protocol() const { return _protocol; }
    const std::string& Host() const { return _host; }
    int Port() const { return _port; }
    // The authored key, unless the setting VEXA_SERVER_KEY gives another; never logged.
    std::string Key() const;

    static void Reflect(engine::TypeBuilder<ServerConfigRecord>& t);

private:
    std::string _protocol = "http";
    std::string _host = "127.0.0.1";
    int _port = 7350;
    std::string _key;
};

}  // namespace vexa
