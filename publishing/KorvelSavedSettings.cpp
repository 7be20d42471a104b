/*
 * Registers the saved settings with the engine's reflection and pairs each key with its member.
 */
#include "publishing/KorvelSavedSettings.h"

namespace vexa {

namespace {
// Constructing this object does the registering; the unnamed namespace lets other source files use
// the same name.
const engine::TypeRegistrar<KorvelSavedSettings> registrar("KorvelSavedSettings");
}  // namespace

// The key is a text of its own: a member can be renamed freely, but a changed key no longer
// matches files already written.
void KorvelSavedSettings::Reflect(engine::TypeBuilder<KorvelSavedSettings>& t) {
    t.Field("deviceId", &KorvelSavedSettings::deviceId);
    t.Field("source", &KorvelSavedSettings::source);
    t.Field("campaign", &KorvelSavedSettings::campaign);
    t.Field("creative", &KorvelSavedSettings::creative);
    t.Field("tracker", &KorvelSavedSettings::tracker);
    t.Field("externalDeviceId", &KorvelSavedSettings::externalDeviceId);
    t.Field("sourceAppId", &KorvelSavedSettings::sourceAppId);
    t.Field("offlineTime", &KorvelSavedSettings::offlineTime);
    t.Field("level", &KorvelSavedSettings::level);
    t.Field("stage", &KorvelSavedSettings::stage);
    t.Field("trackingPopupShown", &KorvelSavedSettings::trackingPopupShown);
    t.Field("registeredSKAD", &KorvelSavedSettings::registeredSKAD);
}

}  // namespace vexa
