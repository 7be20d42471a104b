// The cross-promotion list of the remote document.
#pragma once

#include <string>
#include <vector>

#include "engine/reflect/TypeBuilderFwd.h"
#include "publishing/KorvelCrossPromoItem.h"

namespace vexa {

struct KorvelCrossPromoData {
    std::vector<KorvelCrossPromoItem> cross_promo;

    static void Reflect(engine::TypeBuilder<KorvelCrossPromoData>& t);
};

}  // namespace vexa
