/*
 * Makes the country tier readable by field name through the reflection system, with the inherited
 * ad timings beside its own id and country list.
 */
#include "publishing/CountryTier.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<CountryTier> registrar("CountryTier");
}  // namespace

void CountryTier::Reflect(engine::TypeBuilder<CountryTier>& t) {
    t.Base<AdsTimeTier>();
    t.Field("id", &CountryTier::id);
    t.Field("countries", &CountryTier::countries);
}

}  // namespace vexa
