// One placement switch of the remote document: only the status "on" enables the placement.
#pragma once

#include <string>

#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

struct KorvelAdsPlacments {
    std::string placement;
    std::string status;
    std::string type;

    static void Reflect(engine::TypeBuilder<KorvelAdsPlacments>& t);
};

}  // namespace vexa
