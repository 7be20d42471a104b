/*
 * Makes the ad unit and bidding slot ids known to reflection, with a static registrar for the type
 * and a key for each member.
 */
#include "publishing/KorvelAdsInternals.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<KorvelAdsInternals> registrar("KorvelAdsInternals");
}  // namespace

// Each key matches its member letter for letter, "amazon_interstital_id" included; a respelled
// string would be a different key.
void KorvelAdsInternals::Reflect(engine::TypeBuilder<KorvelAdsInternals>& t) {
    t.Field("amazon_app_id", &KorvelAdsInternals::amazon_app_id);
    t.Field("amazon_banner_id", &KorvelAdsInternals::amazon_banner_id);
    t.Field("amazon_banner_tablet_id", &KorvelAdsInternals::amazon_banner_tablet_id);
    t.Field("amazon_interstital_id", &KorvelAdsInternals::amazon_interstital_id);
    t.Field("amazon_rewarded_id", &KorvelAdsInternals::amazon_rewarded_id);
    t.Field("banner_id", &KorvelAdsInternals::banner_id);
    t.Field("interstitial_id", &KorvelAdsInternals::interstitial_id);
    t.Field("rewarded_id", &KorvelAdsInternals::rewarded_id);
    t.Field("banner_enabled", &KorvelAdsInternals::banner_enabled);
}

}  // namespace vexa
