// The remote configuration document: the game's own values (game_config, read into the game's record) and the
// SDK's sections, each at its default until a document carries it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "publishing/IRemoteGameConfig.h"
#include "publishing/KorvelAdsConfig.h"
#include "publishing/KorvelAdsInternals.h"
#include "publishing/KorvelAdsPlacments.h"
#include "publishing/KorvelCrossPromoData.h"
#include "publishing/KorvelGameInternals.h"
#include "publishing/KorvelGameSettings.h"
#include "publishing/LocalizationData.h"

namespace vexa {

struct KorvelRemoteJSONConfig {
    // Not owned: the record handed to the SDK at start-up.
    IRemoteGameConfig* game_config = nullptr;
    KorvelGameSettings game_settings;
    KorvelGameInternals internals;
    KorvelAdsConfig ad_config;
    KorvelAdsInternals ad_internals;
    std::vector<KorvelAdsPlacments> ads_placements;
    KorvelCrossPromoData cross_promo;
    std::vector<LocalizationData> localization;
    std::string version;
    bool debug = false;
    bool mediation_debugger = false;
    std::string gdpr;

    // Reads a document text over this one. Each section the text carries replaces its section, read over the
    // section's defaults; a section that is absent or null keeps the one in force; game_config fills the game's
    // record in place. A value that does not read, or that the game's record cannot mean, keeps what it held and
    // is logged by its key; the rest still applies. Returns how many values were refused, so a document with any
    // is known not to be whole. Fails, changing nothing, when the text is not a JSON object (comments and
    // trailing commas are allowed).
    engine::Result<int> Apply(std::string_view text);
};

}  // namespace vexa
