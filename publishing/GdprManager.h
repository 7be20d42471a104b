// The player's consent to personalised ads as the SDK's own dialog records it, and the dialog's built-in links.
#pragma once

#include <string>

namespace vexa {

class GdprManager {
public:
    static constexpr const char* TermOfUseKey = "gdpr_term_of_use_link";
    static constexpr const char* PrivacyPolicyKey = "gdpr_privacy_policy_link";

    static bool gdprConsent();
    static void SetGdprConsent(bool consent);
    // The stored consent ("GDPRConsent" 1 = given).
    static bool GetGDPRConsent();
    // Stores the consent and flushes the preferences.
    static void SaveGDPRConsent(bool consent);
    // The links of the SDK's settings, used when the configuration carries none.
    static const std::string& gdprTermOfUseLink();
    static const std::string& gdprPrivacyPolicyLink();
    // Creates the dialog and shows it while consent is not given.
    static void init();
};

}  // namespace vexa
