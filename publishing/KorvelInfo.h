// A read-only view of the SDK's device and session values, read live at each access; the event sequence asks the
// native plugin every time.
#pragma once

#include <string>

namespace vexa {

class KorvelInfo {
public:
    const std::string& gameId() const;
    const std::string& deviceId() const;
    const std::string& deviceIDFA() const;
    const std::string& sessionId() const;
    const std::string& deviceOS() const;
    const std::string& deviceModel() const;
    const std::string& gameVersion() const;
    const std::string& country() const;
    const std::string& countryCode() const;
    const std::string& liveVersion() const;
    int eventSeq() const;
};

}  // namespace vexa
