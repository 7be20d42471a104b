// The attribution SDK: told the install's parameters and started once, it answers its own device id and where the
// install came from, and counts ad revenue and tracked events.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/AttributionTypes.h"

namespace platform {

class IAttribution {
public:
    virtual ~IAttribution() = default;

    virtual void AddGlobalCallbackParameter(const std::string& key, const std::string& value) = 0;
    virtual void Start(const AttributionConfig& config) = 0;
    // "" when the SDK has no id yet.
    virtual void GetAdid(std::function<void(const std::string&)> answer) = 0;
    // None when the SDK knows nothing of the install yet.
    virtual void GetAttribution(std::function<void(const std::optional<AttributionData>&)> answer) = 0;
    virtual void TrackAdRevenue(const AdRevenueRecord& record) = 0;
    virtual void TrackEvent(const std::string& token,
                            const std::vector<std::pair<std::string, std::string>>& partnerParameters) = 0;
};

}  // namespace platform
