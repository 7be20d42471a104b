/*
 * Makes RemoteConfigResponse known to the engine's reflection by name and ties each of its members
 * to a field name.
 */
#include "publishing/RemoteConfigResponse.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<RemoteConfigResponse> registrar("RemoteConfigResponse");
}  // namespace

void RemoteConfigResponse::Reflect(engine::TypeBuilder<RemoteConfigResponse>& t) {
    // The quoted names are plain strings: renaming a member does not change the field name it is
    // bound to.
    t.Field("version", &RemoteConfigResponse::version);
    t.Field("debug", &RemoteConfigResponse::debug);
    t.Field("mediation_debugger", &RemoteConfigResponse::mediation_debugger);
    t.Field("gdpr", &RemoteConfigResponse::gdpr);
    t.Field("country", &RemoteConfigResponse::country);
    t.Field("country_code", &RemoteConfigResponse::country_code);
    t.Field("url", &RemoteConfigResponse::url);
}

}  // namespace vexa
