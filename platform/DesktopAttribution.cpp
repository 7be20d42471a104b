/*
 * Answers the two queries with "nothing known" through the main-thread queue and ignores the rest.
 */
#include "platform/DesktopAttribution.h"

#include "engine/core/MainThread.h"

namespace platform {

void DesktopAttribution::AddGlobalCallbackParameter(const std::string&, const std::string&) {}

void DesktopAttribution::Start(const AttributionConfig&) {}

void DesktopAttribution::GetAdid(std::function<void(const std::string&)> answer) {
    // Captures only the callback, so the answer still arrives if this object is gone by then.
    engine::MainThread::Post([answer = std::move(answer)] {
        if (answer) answer("");
    });
}

void DesktopAttribution::GetAttribution(std::function<void(const std::optional<AttributionData>&)> answer) {
    engine::MainThread::Post([answer = std::move(answer)] {
        // No attribution is nullopt, distinct from a record with empty fields.
        if (answer) answer(std::nullopt);
    });
}

void DesktopAttribution::TrackAdRevenue(const AdRevenueRecord&) {}

void DesktopAttribution::TrackEvent(const std::string&, const std::vector<std::pair<std::string, std::string>>&) {}

}  // namespace platform
