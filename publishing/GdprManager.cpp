/*
 * Keeps the dialog's yes or no as a number in the preferences and passes on the policy links from
 * the SDK's service settings.
 */
#include "publishing/GdprManager.h"

#include "engine/prefs/Preferences.h"
#include "publishing/GdprPopup.h"
#include "publishing/KorvelManager.h"
#include "publishing/KorvelPrefKeys.h"

namespace vexa {

bool GdprManager::gdprConsent() {
    return GetGDPRConsent();
}

void GdprManager::SetGdprConsent(bool consent) {
    SaveGDPRConsent(consent);
}

bool GdprManager::GetGDPRConsent() {
    // Only a stored 1 counts as consent; another number reads as not given.
    return engine::Preferences::GetInt(KorvelPrefKeys::GDPRConsent) == 1;
}

void GdprManager::SaveGDPRConsent(bool consent) {
    engine::Preferences::SetInt(KorvelPrefKeys::GDPRConsent, consent ? 1 : 0);
    (void)engine::Preferences::Flush();
}

const std::string& GdprManager::gdprTermOfUseLink() {
    return KorvelManager::serviceSettings().termsOfUseUrl;
}

const std::string& GdprManager::gdprPrivacyPolicyLink() {
    return KorvelManager::serviceSettings().privacyPolicyUrl;
}

// Shows the SDK's own dialog directly, without the consent-region check that GdprPopup::ShowPopup
// makes first.
void GdprManager::init() {
    GdprPopup* popup = GdprPopup::getInstance();
    if (popup != nullptr && !gdprConsent()) popup->ShowPopupInternal();
}

}  // namespace vexa
