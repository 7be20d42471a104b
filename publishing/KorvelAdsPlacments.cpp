/*
 * Registers the placement switch with reflection, so its three text members can be reached by key.
 */
#include "publishing/KorvelAdsPlacments.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<KorvelAdsPlacments> registrar("KorvelAdsPlacments");
}  // namespace

void KorvelAdsPlacments::Reflect(engine::TypeBuilder<KorvelAdsPlacments>& t) {
    // All three are plain text; "status" is not turned into a bool here.
    t.Field("placement", &KorvelAdsPlacments::placement);
    t.Field("status", &KorvelAdsPlacments::status);
    t.Field("type", &KorvelAdsPlacments::type);
}

}  // namespace vexa
