// The build's binding to the publishing SDK: its game id, the one remote-settings record of the game, the rewarded
// placement ids the game passes, and the start-up hook that hands both to the SDK before the first scene loads.
#pragma once

#include "publishing/KorvelServiceSettings.h"

namespace vexa {

class RemoteGameConfig;

class KorvelConfig {
public:
    // The game's id at the maker's backend.
    static constexpr const char* gameId = "5f1c2d3e-4b5a-4697-8899-aabbccddeeff";

    static RemoteGameConfig& remoteConfig();
    // The desktop build reaches no configuration or time service: an empty address asks none, so a headless run
    // never waits on the network. These settings (environment variables) give the addresses and the bearer token;
    // none of them is ever logged.
    static constexpr const char* ConfigUrlSetting = "VEXA_KORVEL_CONFIG_URL";
    static constexpr const char* TimeUrlSetting = "VEXA_KORVEL_TIME_URL";
    static constexpr const char* AppTokenSetting = "VEXA_KORVEL_APP_TOKEN";
    static KorvelServiceSettings settings();
    // The start-up hook: the engine runs it once at application start, before the first scene. It also gives the
    // server clock the SDK's time request.
    static void Init();

    static constexpr const char* AD_REWARDED_REVIVE = "ad_rew_revive";
    static constexpr const char* AD_REWARDED_TIME_BOOST = "ad_rew_time_boost";
    static constexpr const char* AD_REWARDED_TIME_BOOST_UI = "ad_rew_time_boost_ui";
    static constexpr const char* AD_REWARDED_MEAT_BOOST = "ad_rew_meat_boost";
    static constexpr const char* AD_REWARDED_MUTAGEN_BOOST = "ad_rew_mutagen_boost";
    static constexpr const char* AD_REWARDED_PLASTIC_BOOST = "ad_rew_plastic_boost";
    static constexpr const char* AD_REWARDED_METAL_BOOST = "ad_rew_metal_boost";
    static constexpr const char* AD_REWARDED_GLASS_BOOST = "ad_rew_glass_boost";
    static constexpr const char* AD_REWARDED_WOOD_BOOST = "ad_rew_wood_boost";
    static constexpr const char* AD_REWARDED_STONE_BOOST = "ad_rew_stone_boost";
    static constexpr const char* AD_REWARDED_RUBBER_BOOST = "ad_rew_rubber_boost";
    static constexpr const char* AD_REWARDED_NAILS_BOOST = "ad_rew_nails_boost";
    static constexpr const char* AD_REWARDED_STEAK_BOOST = "ad_rew_steak_boost";
    static constexpr const char* AD_REWARDED_SERUM_BOOST = "ad_rew_serum_boost";
    static constexpr const char* AD_REWARDED_PINK_FLOWER_BOOST = "ad_rew_pink_flower_boost";
    static constexpr const char* AD_REWARDED_GEM_BOOST = "ad_rew_gem_boost";
    static constexpr const char* AD_REWAREDED_SEED_BOOST = "ad_rew_seed_boost";
    static constexpr const char* AD_REWARDED_CHILLI_BOOST = "ad_rew_chilli_boost";
    static constexpr const char* AD_REWARDED_COFFEE_BOOST = "ad_rew_coffee_boost";
    static constexpr const char* AD_REWARDED_CEMENT_BOOST = "ad_rew_cement_boost";
    static constexpr const char* AD_REWAREDED_MINI_VALVE_BOOST = "ad_rew_mini_valve_boost";
    static constexpr const char* AD_REWARDED_DYNAMITE_BOOST = "ad_rew_dynamite_boost";
    static constexpr const char* AD_REWARDED_BREAK_BOOST = "ad_rew_break_boost";
    static constexpr const char* AD_REWARDED_CRAFT_STEAK = "ad_rew_craft_steak";
    static constexpr const char* AD_REWARDED_CRAFT_NAILS = "ad_rew_craft_nails";
    static constexpr const char* AD_REWARDED_CRAFT_SERUM = "ad_rew_craft_serum";
    static constexpr const char* AD_REWARDED_CRAFT_CHILLI = "ad_rew_craft_chilli";
    static constexpr const char* AD_REWARDED_CRAFT_COFFEE = "ad_rew_craft_coffee";
    static constexpr const char* AD_REWARDED_ENERGY_BOOST = "ad_rew_energy_boost";
    static constexpr const char* AD_REWARDED_CHIP_BOOST = "ad_rew_chip_boost";
    static constexpr const char* AD_REWARDED_CRAFT_CHIP_GREEN = "ad_rew_craft_chip_green";
    static constexpr const char* AD_REWARDED_CRAFT_CHIP_PURPLE = "ad_rew_craft_chip_purple";
    static constexpr const char* AD_REWARDED_CRAFT_CHIP_RED = "ad_rew_craft_chip_red";
    static constexpr const char* AD_REWARDED_CRAFT_CHIP_YELLOW = "ad_rew_craft_chip_yellow";
};

}  // namespace vexa
