// One promoted app of the cross-promotion list.
#pragma once

#include <string>

#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

struct KorvelCrossPromoItem {
    std::string app_id;
    std::string icon;
    std::string name;
    int sequence = 0;
    std::string store_url;

    static void Reflect(engine::TypeBuilder<KorvelCrossPromoItem>& t);
};

}  // namespace vexa
