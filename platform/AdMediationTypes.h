// What the ad-mediation SDK tells about its ads: an ad's network and revenue, a failure's text, the waterfall of
// network answers behind either, the networks it mediates and the rewarded unit's notices.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

struct AdWaterfallResponse {
    std::string networkName;
    std::string loadState;
    std::int64_t latencyMillis = 0;
    std::string errorCode;  // "" without error
    std::string errorMessage;
};

struct AdWaterfall {
    std::string name;
    std::int64_t latencyMillis = 0;
    std::vector<AdWaterfallResponse> responses;
};

struct AdInfo {
    std::string adUnitIdentifier;
    std::string format;
    std::string networkName;
    std::string networkPlacement;
    std::string creativeIdentifier;
    std::string placement;
    double revenue = 0.0;
    AdWaterfall waterfall;
};

struct AdError {
    std::string text;
    AdWaterfall waterfall;
};

struct MediatedNetwork {
    std::string name;
    std::string adapterVersion;
    std::string sdkVersion;
};

// The rewarded unit's notices, all delivered on the main thread.
struct RewardedAdCallbacks {
    std::function<void(const std::string& unit, const AdInfo&)> loaded;
    std::function<void(const std::string& unit, const AdError&)> loadFailed;
    std::function<void(const std::string& unit, const AdError&, const AdInfo&)> displayFailed;
    std::function<void(const std::string& unit, const AdInfo&)> rewardReceived;
    std::function<void(const std::string& unit, const AdInfo&)> hidden;
    std::function<void(const std::string& unit, const AdInfo&)> revenuePaid;
    std::function<void(const std::string& unit, const AdInfo&)> clicked;
};

}  // namespace platform
