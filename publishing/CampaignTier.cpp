/*
 * Describes a campaign tier to the engine's reflection as the shared timings plus its own fields.
 */
#include "publishing/CampaignTier.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<CampaignTier> registrar("CampaignTier");
}  // namespace

void CampaignTier::Reflect(engine::TypeBuilder<CampaignTier>& t) {
    // Without this the four inherited timings would be missing from the description.
    t.Base<AdsTimeTier>();
    t.Field("id", &CampaignTier::id);
    t.Field("campaigns", &CampaignTier::campaigns);
    t.Field("disable_interstitial", &CampaignTier::disable_interstitial);
    t.Field("disable_banner", &CampaignTier::disable_banner);
}

}  // namespace vexa
