/*
 * Registers the SDK's switches for reflection and ties each one to its key, so that code working
 * through the type information can read them by name.
 */
#include "publishing/KorvelGameInternals.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<KorvelGameInternals> registrar("KorvelGameInternals");
}  // namespace

void KorvelGameInternals::Reflect(engine::TypeBuilder<KorvelGameInternals>& t) {
    // The strings are the document's keys: renaming a member is harmless, while changing a string
    // stops the matching value from being found and leaves the default in force.
    t.Field("gdpr_enabled", &KorvelGameInternals::gdpr_enabled);
    t.Field("offline_time_enabled", &KorvelGameInternals::offline_time_enabled);
    t.Field("banner_enabled", &KorvelGameInternals::banner_enabled);
    t.Field("interstitial_enabled", &KorvelGameInternals::interstitial_enabled);
    t.Field("rewarded_enabled", &KorvelGameInternals::rewarded_enabled);
    t.Field("notification_enabled", &KorvelGameInternals::notification_enabled);
    t.Field("firebase_ads_events_enabled", &KorvelGameInternals::firebase_ads_events_enabled);
    t.Field("use_banner_version_settings", &KorvelGameInternals::use_banner_version_settings);
    t.Field("events_disable_all", &KorvelGameInternals::events_disable_all);
    t.Field("events_disable_custom", &KorvelGameInternals::events_disable_custom);
}

}  // namespace vexa
