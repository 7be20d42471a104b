/*
 * Describes the attribution fields to the engine's reflection, pairing each key with its member.
 * All are text except the cost amount, a double, and the try count, an int.
 */
#include "publishing/AttributionRawData.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<AttributionRawData> registrar("AttributionRawData");
}  // namespace

// The calls follow the struct's declaration order; a new field needs a line here as well as a
// member, at the same place in both.
void AttributionRawData::Reflect(engine::TypeBuilder<AttributionRawData>& t) {
    t.Field("adid", &AttributionRawData::adid);
    t.Field("network", &AttributionRawData::network);
    t.Field("adgroup", &AttributionRawData::adgroup);
    t.Field("campaign", &AttributionRawData::campaign);
    t.Field("creative", &AttributionRawData::creative);
    t.Field("clickLabel", &AttributionRawData::clickLabel);
    t.Field("trackerName", &AttributionRawData::trackerName);
    t.Field("trackerToken", &AttributionRawData::trackerToken);
    t.Field("costType", &AttributionRawData::costType);
    t.Field("costAmount", &AttributionRawData::costAmount);
    t.Field("costCurrency", &AttributionRawData::costCurrency);
    t.Field("fbInstallReferrer", &AttributionRawData::fbInstallReferrer);
    t.Field("tryCount", &AttributionRawData::tryCount);
}

}  // namespace vexa
