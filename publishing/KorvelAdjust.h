// The attribution wrapper: starts the attribution SDK once the SDK is up, reads once where the install came from,
// keeps that with the install's records (it travels in every event), reports it, and lets the install's campaign
// choose the ad timings. Lives on "Adjust".
#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "platform/AttributionTypes.h"
#include "publishing/FbInstallReferrerData.h"

namespace vexa {

class KorvelAdjust : public engine::Component {
public:
    static constexpr const char* ObjectName = "Adjust";
    // The attribution SDK needs a moment after its start before it knows the install.
    static constexpr float AttributionReadDelaySeconds = 5.0f;

    // Once per run, when the configuration names the app's attribution token.
    static void Init();
    // Stores and reports an attribution that differs from the stored one.
    static void SendAttributionToKorvel(const platform::AttributionData& attribution, int tryCount);
    // The referrer text's fields; none when it is not a JSON object.
    static std::optional<FbInstallReferrerData> ReadInstallReferrer(const std::string& text);
    // The "conversion_data" context of an attribution.
    static std::string ConversionContext(const platform::AttributionData& attribution, int tryCount);

    static KorvelAdjust* Instance();
    static void Reflect(engine::TypeBuilder<KorvelAdjust>& t);
    static void ResetForTests();

private:
    engine::Routine AttributionStartRoutine();
    engine::Routine ReadAttributionRoutine();
};

}  // namespace vexa
