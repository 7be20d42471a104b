// An attribution SDK for tests: every call is recorded, and the test answers the device-id and attribution
// questions when it chooses.
#pragma once

#include <map>
#include <vector>

#include "platform/IAttribution.h"

namespace platform {

// Nothing is answered by itself: a question waits in its vector until the test invokes the stored
// function. It stays there afterwards too, so the size counts the questions asked, not those still
// open.
class FakeAttribution : public IAttribution {
public:
    void AddGlobalCallbackParameter(const std::string& key, const std::string& value) override {
        // Only the last value for a key survives, and repeated calls are not counted.
        globalParameters[key] = value;
    }
    // Appended, not overwritten, so a second start shows up as a second element.
    void Start(const AttributionConfig& config) override { starts.push_back(config); }
    void GetAdid(std::function<void(const std::string&)> answer) override { adidQuestions.push_back(answer); }
    void GetAttribution(std::function<void(const std::optional<AttributionData>&)> answer) override {
        attributionQuestions.push_back(answer);
    }
    void TrackAdRevenue(const AdRevenueRecord& record) override { revenues.push_back(record); }
    void TrackEvent(const std::string& token,
                    const std::vector<std::pair<std::string, std::string>>& partnerParameters) override {
        events.push_back({token, partnerParameters});
    }

    struct TrackedEvent {
        std::string token;
        std::vector<std::pair<std::string, std::string>> partnerParameters;
    };

    std::map<std::string, std::string> globalParameters;
    std::vector<AttributionConfig> starts;
    std::vector<std::function<void(const std::string&)>> adidQuestions;
    // Invoking one with an empty optional plays the case where no attribution is known.
    std::vector<std::function<void(const std::optional<AttributionData>&)>> attributionQuestions;
    std::vector<AdRevenueRecord> revenues;
    std::vector<TrackedEvent> events;
};

}  // namespace platform
