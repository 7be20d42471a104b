// What the attribution SDK is started with, what it knows of where the install came from, and the ad revenue it
// is told about.
#pragma once

#include <optional>
#include <string>

namespace platform {

struct AttributionConfig {
    std::string appToken;
    bool production = true;
    bool costDataInAttribution = true;
    std::string externalDeviceId;
    bool sendInBackground = true;
};

struct AttributionData {
    std::string network;
    std::string adgroup;
    std::string campaign;
    std::string creative;
    std::string clickLabel;
    std::string trackerName;
    std::string trackerToken;
    std::string costType;
    std::optional<double> costAmount;
    std::string costCurrency;
    // The social network's install referrer, a JSON object; "" when the install did not come from there.
    std::string fbInstallReferrer;
};

struct AdRevenueRecord {
    std::string source;
    double revenue = 0.0;
    std::string currency;
    std::string network;
    std::string placement;
    std::optional<int> impressionsCount;
};

}  // namespace platform
