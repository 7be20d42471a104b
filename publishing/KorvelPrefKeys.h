// The preference keys of the publishing SDK; most begin with "korvel_" so a migration can tell them apart.
#pragma once

namespace vexa {

struct KorvelPrefKeys {
    static constexpr const char* DeviceId = "korvel_deviceId";
    static constexpr const char* Source = "korvel_source";
    static constexpr const char* Campaign = "korvel_campaign";
    static constexpr const char* Creative = "korvel_creative";
    static constexpr const char* Tracker = "korvel_tracker";
    static constexpr const char* ExternalDeviceId = "korvel_externalDeviceId";
    static constexpr const char* SourceAppId = "korvel_sourceAppId";
    static constexpr const char* OfflineTime = "korvel_offlineTime";
    static constexpr const char* Level = "korvel_level";
    static constexpr const char* Stage = "korvel_stage";
    static constexpr const char* TrackingPopupShown = "korvel_trackingPopupShown";
    static constexpr const char* RegisteredSKAD = "korvel_registeredSKAD";
    static constexpr const char* PlayTime = "korvel_play_time";
    static constexpr const char* GameStartCount = "korvel_game_start_count";
    static constexpr const char* InitAppVersion = "korvel_init_app_version";
    static constexpr const char* InitInstallTime = "korvel_init_install_time";
    static constexpr const char* LegacyInstallVersion = "first_game_install_version";
    static constexpr const char* LegacyInstallTime = "first_game_install_time";
    static constexpr const char* Revenue10xCount = "korvel_revenue10x_count";
    static constexpr const char* Revenue10xSum = "korvel_revenue10x_sum";
    static constexpr const char* WatchedRewardedAdCounter = "WATCHED_REWARDED_AD_COUNTER";
    static constexpr const char* WatchedInterstitialAdCounter = "WATCHED_INTERSTITIAL_AD_COUNTER";
    static constexpr const char* GDPRConsent = "GDPRConsent";
};

}  // namespace vexa
