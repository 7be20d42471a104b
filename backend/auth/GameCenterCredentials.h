// The fields of an identity from the other mobile platform's game services; kept for that port, read by nothing.
#pragma once

#include <string>

namespace vexa {

struct GameCenterCredentials {
    std::string BundleId;
    std::string DisplayName;
    std::string PlayerId;
    std::string PublicKeyUrl;
    std::string Salt;
    std::string Signature;
    std::string Timestamp;
};

}  // namespace vexa
