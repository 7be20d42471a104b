/*
 * Registers one promotion entry with reflection, pairing each member with its key.
 */
#include "publishing/KorvelCrossPromoItem.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<KorvelCrossPromoItem> registrar("KorvelCrossPromoItem");
}  // namespace

void KorvelCrossPromoItem::Reflect(engine::TypeBuilder<KorvelCrossPromoItem>& t) {
    t.Field("app_id", &KorvelCrossPromoItem::app_id);
    t.Field("icon", &KorvelCrossPromoItem::icon);
    t.Field("name", &KorvelCrossPromoItem::name);
    t.Field("sequence", &KorvelCrossPromoItem::sequence);
    // A value read here is later overwritten by KorvelCrossPromo::SetStoreURL, and icon may be
    // replaced by a local path.
    t.Field("store_url", &KorvelCrossPromoItem::store_url);
}

}  // namespace vexa
