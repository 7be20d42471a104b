/*
 * Forwards each getter to the static accessors of KorvelManager, or of KorvelPlatformManager for
 * the event sequence, and holds no data itself. The manager's strings come back as references into
 * its shared state, so a kept reference shows later changes.
 */
#include "publishing/KorvelInfo.h"

#include "publishing/KorvelManager.h"
#include "publishing/KorvelPlatformManager.h"

namespace vexa {

const std::string& KorvelInfo::gameId() const {
    return KorvelManager::gameId();
}
const std::string& KorvelInfo::deviceId() const {
    return KorvelManager::deviceId();
}
const std::string& KorvelInfo::deviceIDFA() const {
    return KorvelManager::deviceIDFA();
}
const std::string& KorvelInfo::sessionId() const {
    return KorvelManager::sessionId();
}
const std::string& KorvelInfo::deviceOS() const {
    return KorvelManager::deviceOS();
}
const std::string& KorvelInfo::deviceModel() const {
    return KorvelManager::device();
}
// Start-up first sets this to the application's version and then replaces it when the remote
// configuration names one.
const std::string& KorvelInfo::gameVersion() const {
    return KorvelManager::appVersion();
}
const std::string& KorvelInfo::country() const {
    return KorvelManager::country();
}
const std::string& KorvelInfo::countryCode() const {
    return KorvelManager::countryCode();
}
const std::string& KorvelInfo::liveVersion() const {
    return KorvelManager::liveVersion();
}
int KorvelInfo::eventSeq() const {
    return KorvelPlatformManager::GetEventSeq();
}

}  // namespace vexa
