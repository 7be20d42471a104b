/*
 * Describes the event record to the engine's reflection: the registrar gives the type its name,
 * and Reflect ties each key to the member that holds its value.
 */
#include "publishing/KorvelSendEventJson.h"

namespace vexa {

namespace {
// Nothing refers to this object by name; its construction during static initialization is what
// registers the type.
const engine::TypeRegistrar<KorvelSendEventJson> registrar("KorvelSendEventJson");
}  // namespace

// A member added to the struct needs its own line here to become part of the described record. The
// position of that line matters too, since it sets the key's place in the order.
void KorvelSendEventJson::Reflect(engine::TypeBuilder<KorvelSendEventJson>& t) {
    t.Field("level", &KorvelSendEventJson::level);
    t.Field("stage", &KorvelSendEventJson::stage);
    t.Field("context", &KorvelSendEventJson::context);
    t.Field("app_ver", &KorvelSendEventJson::app_ver);
    t.Field("device", &KorvelSendEventJson::device);
    t.Field("device_id", &KorvelSendEventJson::device_id);
    t.Field("device_idfa", &KorvelSendEventJson::device_idfa);
    t.Field("device_os", &KorvelSendEventJson::device_os);
    t.Field("source", &KorvelSendEventJson::source);
    t.Field("campaign", &KorvelSendEventJson::campaign);
    t.Field("creative", &KorvelSendEventJson::creative);
    t.Field("tracker", &KorvelSendEventJson::tracker);
    t.Field("external_device_id", &KorvelSendEventJson::external_device_id);
    t.Field("source_app_id", &KorvelSendEventJson::source_app_id);
    t.Field("placement", &KorvelSendEventJson::placement);
    t.Field("ad_network", &KorvelSendEventJson::ad_network);
    t.Field("network_placement_id", &KorvelSendEventJson::network_placement_id);
    t.Field("init_app_ver", &KorvelSendEventJson::init_app_ver);
    t.Field("init_ts", &KorvelSendEventJson::init_ts);
    t.Field("bundle_id", &KorvelSendEventJson::bundle_id);
    t.Field("sdk_version", &KorvelSendEventJson::sdk_version);
    t.Field("play_time", &KorvelSendEventJson::play_time);
    t.Field("revenue", &KorvelSendEventJson::revenue);
    t.Field("install_store", &KorvelSendEventJson::install_store);
    t.Field("batch_mode", &KorvelSendEventJson::batch_mode);
}

}  // namespace vexa
