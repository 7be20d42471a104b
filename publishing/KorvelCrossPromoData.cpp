/*
 * Registers the promotion list with reflection under a single key that has the same name as its
 * type's only data member.
 */
#include "publishing/KorvelCrossPromoData.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<KorvelCrossPromoData> registrar("KorvelCrossPromoData");
}  // namespace

void KorvelCrossPromoData::Reflect(engine::TypeBuilder<KorvelCrossPromoData>& t) {
    t.Field("cross_promo", &KorvelCrossPromoData::cross_promo);
}

}  // namespace vexa
