// Where the SDK's configuration service is and how it is asked: the address, the bearer token, the application's
// identifiers and the time limit of each wait. Authored defaults; the game may set others. Neither the address nor
// the token is ever logged.
#pragma once

#include <string>

namespace vexa {

struct KorvelServiceSettings {
    // The desktop build talks to no real service; ".invalid" never resolves, so an unset build fails fast. Empty
    // asks no service at all.
    std::string configBaseUrl = "https://config.korvel.invalid";
    // The time service; it may live apart from the configuration service.
    std::string timeBaseUrl = "https://time.korvel.invalid";
    // The store whose app-details pages the cross-promotion links to.
    std::string storeBaseUrl = "https://store.korvel.invalid";
    std::string appToken = "00000000-0000-0000-0000-000000000000";
    std::string bundleId = "com.vexa.game";
    // The ad-mediation SDK's client key.
    std::string mediationSdkKey =
        "vexa-desktop-mediation-key-00000000000000000000000000000000000000000000000000000000000";
    // The consent dialog's links when the configuration carries none.
    std::string termsOfUseUrl = "https://korvel.invalid/terms-of-use";
    std::string privacyPolicyUrl = "https://korvel.invalid/privacy-policy";
    // Each of the two requests ends by then, so start-up never waits for ever on a stalled connection.
    double requestTimeoutSeconds = 10.0;
    // The time request may block its caller, so it ends quickly.
    double timeRequestTimeoutSeconds = 3.0;
    // A native consent dialog or advertising-id lookup that never reports back costs start-up this long at most.
    double consentTimeoutSeconds = 60.0;
    double advertisingIdTimeoutSeconds = 10.0;
};

}  // namespace vexa
