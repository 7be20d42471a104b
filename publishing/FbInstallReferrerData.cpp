/*
 * Describes the referrer record to the reflection system, where each of its three texts has a key
 * equal to the member's name. KorvelAdjust reads the record from the attribution SDK's referrer
 * text.
 */
#include "publishing/FbInstallReferrerData.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<FbInstallReferrerData> registrar("FbInstallReferrerData");
}  // namespace

void FbInstallReferrerData::Reflect(engine::TypeBuilder<FbInstallReferrerData>& t) {
    t.Field("fb_install_referrer_publisher_platform", &FbInstallReferrerData::fb_install_referrer_publisher_platform);
    t.Field("fb_install_referrer_campaign_group_name", &FbInstallReferrerData::fb_install_referrer_campaign_group_name);
    t.Field("fb_install_referrer_adgroup_name", &FbInstallReferrerData::fb_install_referrer_adgroup_name);
}

}  // namespace vexa
