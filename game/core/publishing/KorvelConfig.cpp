#include "game/core/publishing/KorvelConfig.h"

#include "game/core/remote/Remote.h"
#include "game/core/remote/RemoteGameConfig.h"
#include "publishing/Korvel.h"

namespace vexa {

RemoteGameConfig& KorvelConfig::remoteConfig() {
    return Remote::Config();
}

KorvelServiceSettings KorvelConfig::settings() {
    KorvelServiceSettings settings;
    settings.configBaseUrl = "";
    return settings;
}

void KorvelConfig::Init() {
    Korvel::Init(gameId, &remoteConfig(), settings());
}

}  // namespace vexa
