/*
 * Registers a boot hook during static initialization; when the engine runs it, `Init` hands the
 * SDK the game id, the shared remote settings and the service settings taken from the environment,
 * then gives the server clock its source.
 */
#include "game/core/publishing/KorvelConfig.h"

#include <cstdlib>
#include <memory>

#include "engine/core/Boot.h"
#include "framework/core/ServerTime.h"
#include "game/core/publishing/KorvelTimeSource.h"
#include "game/core/remote/Remote.h"
#include "game/core/remote/RemoteGameConfig.h"
#include "publishing/Korvel.h"

namespace vexa {

namespace {

void Override(std::string& value, const char* setting) {
    // An unset variable and an empty one both leave the value as it was.
    if (const char* given = std::getenv(setting); given != nullptr && *given != '\0') value = given;
}

// The engine runs the hook before the first scene loads.
struct StartupHook {
    StartupHook() { engine::Boot::Register("KorvelConfig", &KorvelConfig::Init); }
};
// Its constructor does the registering, so the object is needed although nothing reads it.
const StartupHook startupHook;

}  // namespace

RemoteGameConfig& KorvelConfig::remoteConfig() {
    return Remote::Config();
}

KorvelServiceSettings KorvelConfig::settings() {
    KorvelServiceSettings settings;
    settings.configBaseUrl = "";
    settings.timeBaseUrl = "";
    Override(settings.configBaseUrl, ConfigUrlSetting);
    Override(settings.timeBaseUrl, TimeUrlSetting);
    Override(settings.appToken, AppTokenSetting);
    return settings;
}

void KorvelConfig::Init() {
    Korvel::Init(gameId, &remoteConfig(), settings());
    ServerTime::SetSource(std::make_shared<KorvelTimeSource>());
}

}  // namespace vexa
