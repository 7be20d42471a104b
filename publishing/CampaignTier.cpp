#include "publishing/CampaignTier.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<CampaignTier> registrar("CampaignTier");
}  // namespace

void CampaignTier::Reflect(engine::TypeBuilder<CampaignTier>& t) {
    t.Field("id", &CampaignTier::id);
    t.Field("campaigns", &CampaignTier::campaigns);
    t.Field("after_first_start", &CampaignTier::after_first_start);
    t.Field("after_start", &CampaignTier::after_start);
    t.Field("after_rewarded", &CampaignTier::after_rewarded);
    t.Field("between_interstitial", &CampaignTier::between_interstitial);
    t.Field("disable_interstitial", &CampaignTier::disable_interstitial);
    t.Field("disable_banner", &CampaignTier::disable_banner);
}

}  // namespace vexa
