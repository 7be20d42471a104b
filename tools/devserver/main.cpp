// The local game server for playing and testing against: vexa-devserver [--host H] [--port N] [--database PATH]
// [--server-key KEY]. Port 0 takes a free one; the bound address is the first line on stdout.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "tools/devserver/DevServer.h"

int main(int argc, char** argv) {
    vexa::devserver::DevServerOptions options;
    std::string host = "127.0.0.1";
    int port = 7350;
    // The same setting the game reads its key from, so both agree without the key on a command line.
    if (const char* key = std::getenv("VEXA_SERVER_KEY"); key != nullptr) options.serverKey = key;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--host" && hasValue) {
            host = argv[++i];
        } else if (arg == "--port" && hasValue) {
            port = std::atoi(argv[++i]);
        } else if (arg == "--database" && hasValue) {
            options.database = argv[++i];
        } else if (arg == "--server-key" && hasValue) {
            options.serverKey = argv[++i];
        } else {
            std::fprintf(stderr, "usage: vexa-devserver [--host H] [--port N] [--database PATH] [--server-key KEY]\n");
            return 2;
        }
    }
    try {
        vexa::devserver::DevServer server(options);
        const int bound = server.Bind(host, port);
        if (bound <= 0) {
            std::fprintf(stderr, "vexa-devserver: cannot bind %s:%d\n", host.c_str(), port);
            return 1;
        }
        std::printf("listening on http://%s:%d\n", host.c_str(), bound);
        std::fflush(stdout);
        server.Run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
