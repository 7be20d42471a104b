/*
 * Registers the ad timing settings with the engine's reflection under their type name and pairs
 * each member with a text key.
 */
#include "publishing/KorvelAdsConfig.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<KorvelAdsConfig> registrar("KorvelAdsConfig");
}  // namespace

// The strings are the keys and the member pointers the targets, so renaming a member leaves its
// key unchanged, while editing a string changes the key.
void KorvelAdsConfig::Reflect(engine::TypeBuilder<KorvelAdsConfig>& t) {
    t.Field("after_start", &KorvelAdsConfig::after_start);
    t.Field("between_interstitial", &KorvelAdsConfig::between_interstitial);
    t.Field("between_interstitial_array", &KorvelAdsConfig::between_interstitial_array);
    t.Field("after_rewarded", &KorvelAdsConfig::after_rewarded);
    t.Field("after_first_start", &KorvelAdsConfig::after_first_start);
    t.Field("additional_time_settings", &KorvelAdsConfig::additional_time_settings);
    t.Field("test_ads", &KorvelAdsConfig::test_ads);
    t.Field("disable_interstitial", &KorvelAdsConfig::disable_interstitial);
    t.Field("disable_banner", &KorvelAdsConfig::disable_banner);
}

}  // namespace vexa
