/*
 * Describes both tier lists to the engine's reflection under quoted names that do not change when
 * a member is renamed.
 */
#include "publishing/AdsAdditionalSettings.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<AdsAdditionalSettings> registrar("AdsAdditionalSettings");
}  // namespace

void AdsAdditionalSettings::Reflect(engine::TypeBuilder<AdsAdditionalSettings>& t) {
    t.Field("countries", &AdsAdditionalSettings::countries);
    t.Field("campaigns", &AdsAdditionalSettings::campaigns);
}

}  // namespace vexa
