// The attribution as the "conversion_data" event carries it, keys in this order.
#pragma once

#include <string>

#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

struct AttributionRawData {
    std::string adid;
    std::string network;
    std::string adgroup;
    std::string campaign;
    std::string creative;
    std::string clickLabel;
    std::string trackerName;
    std::string trackerToken;
    std::string costType;
    double costAmount = 0.0;
    std::string costCurrency;
    std::string fbInstallReferrer;
    int tryCount = 0;

    static void Reflect(engine::TypeBuilder<AttributionRawData>& t);
};

}  // namespace vexa
