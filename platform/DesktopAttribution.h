// Attribution on a desktop, whose installs come from no campaign: no device id and no attribution, answered on
// the next frame; revenue and events are dropped.
#pragma once

#include "platform/IAttribution.h"

namespace platform {

class DesktopAttribution : public IAttribution {
public:
    void AddGlobalCallbackParameter(const std::string& key, const std::string& value) override;
    void Start(const AttributionConfig& config) override;
    void GetAdid(std::function<void(const std::string&)> answer) override;
    void GetAttribution(std::function<void(const std::optional<AttributionData>&)> answer) override;
    void TrackAdRevenue(const AdRevenueRecord& record) override;
    void TrackEvent(const std::string& token,
                    const std::vector<std::pair<std::string, std::string>>& partnerParameters) override;
};

}  // namespace platform
