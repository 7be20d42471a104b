/*
 * Describes the four timings to the engine's reflection once, and CampaignTier takes them over by
 * naming this type as its base.
 */
#include "publishing/AdsTimeTier.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<AdsTimeTier> registrar("AdsTimeTier");
}  // namespace

void AdsTimeTier::Reflect(engine::TypeBuilder<AdsTimeTier>& t) {
    t.Field("after_first_start", &AdsTimeTier::after_first_start);
    t.Field("after_start", &AdsTimeTier::after_start);
    t.Field("after_rewarded", &AdsTimeTier::after_rewarded);
    t.Field("between_interstitial", &AdsTimeTier::between_interstitial);
}

}  // namespace vexa
