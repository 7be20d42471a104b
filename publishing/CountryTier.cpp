#include "publishing/CountryTier.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<CountryTier> registrar("CountryTier");
}  // namespace

void CountryTier::Reflect(engine::TypeBuilder<CountryTier>& t) {
    t.Field("id", &CountryTier::id);
    t.Field("countries", &CountryTier::countries);
    t.Field("after_first_start", &CountryTier::after_first_start);
    t.Field("after_start", &CountryTier::after_start);
    t.Field("after_rewarded", &CountryTier::after_rewarded);
    t.Field("between_interstitial", &CountryTier::between_interstitial);
}

}  // namespace vexa
