// The SDK's switches in the remote document.
#pragma once

#include <string>

#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

struct KorvelGameInternals {
    bool gdpr_enabled = false;
    // Read at the end of KorvelManager's InitRoutine, which starts offline tracking only when this
    // is true.
    bool offline_time_enabled = false;
    bool banner_enabled = true;
    bool interstitial_enabled = true;
    bool rewarded_enabled = true;
    bool notification_enabled = true;
    bool firebase_ads_events_enabled = true;
    bool use_banner_version_settings = false;
    bool events_disable_all = false;
    // While this is true, KorvelDebug discards its listed exceptions instead of sending them.
    bool events_disable_custom = false;

    static void Reflect(engine::TypeBuilder<KorvelGameInternals>& t);
};

}  // namespace vexa
