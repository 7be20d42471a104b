/*
 * Registers the game's SDK settings for reflection and ties each member to its document key.
 * KorvelManager consults them during start-up and at the end of a level.
 */
#include "publishing/KorvelGameSettings.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<KorvelGameSettings> registrar("KorvelGameSettings");
}  // namespace

void KorvelGameSettings::Reflect(engine::TypeBuilder<KorvelGameSettings>& t) {
    t.Field("facebook_id", &KorvelGameSettings::facebook_id);
    t.Field("facebook_name", &KorvelGameSettings::facebook_name);
    t.Field("facebook_client_token", &KorvelGameSettings::facebook_client_token);
    t.Field("ga_key", &KorvelGameSettings::ga_key);
    t.Field("ga_secret", &KorvelGameSettings::ga_secret);
    t.Field("admob_id", &KorvelGameSettings::admob_id);
    t.Field("adjust_id", &KorvelGameSettings::adjust_id);
    t.Field("adjust_level_end_tokens", &KorvelGameSettings::adjust_level_end_tokens);
    // LevelComplete reports to Firebase only when this is above 0 and equals the finished level,
    // so the default of -1 switches the report off.
    t.Field("firebase_level_end", &KorvelGameSettings::firebase_level_end);
    t.Field("notification_level_show", &KorvelGameSettings::notification_level_show);
    t.Field("live_version", &KorvelGameSettings::live_version);
    // KorvelManager::SetNimbrelSettings copies these four into its own state during start-up; a
    // later change here does not reach those copies by itself.
    t.Field("nimbrel_schema", &KorvelGameSettings::nimbrel_schema);
    t.Field("nimbrel_host", &KorvelGameSettings::nimbrel_host);
    t.Field("nimbrel_port", &KorvelGameSettings::nimbrel_port);
    t.Field("nimbrel_key", &KorvelGameSettings::nimbrel_key);
}

}  // namespace vexa
