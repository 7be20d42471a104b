// One analytics event as the native plugin takes it: the event's own values beside the device, attribution and
// version values at the moment it is sent.
#pragma once

#include <cstdint>
#include <string>

#include "engine/reflect/Reflect.h"

namespace vexa {

struct KorvelSendEventJson {
    int level = 0;
    int stage = 0;
    std::string context;
    std::string app_ver;
    std::string device;
    std::string device_id;
    std::string device_idfa;
    std::string device_os;
    std::string source;
    std::string campaign;
    std::string creative;
    std::string tracker;
    std::string external_device_id;
    std::string source_app_id;
    std::string placement;
    std::string ad_network;
    std::string network_placement_id;
    std::string init_app_ver;
    std::int64_t init_ts = 0;
    std::string bundle_id;
    std::string sdk_version;
    int play_time = 0;
    double revenue = 0.0;
    std::string install_store;
    bool batch_mode = false;

    // The record's keys in this order.
    static void Reflect(engine::TypeBuilder<KorvelSendEventJson>& t);
};

}  // namespace vexa
