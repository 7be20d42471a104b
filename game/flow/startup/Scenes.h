// The names of the game's scenes, as the build list has them.
#pragma once

namespace vexa {

struct Scenes {
    static constexpr const char* StartupScene = "__StartupScene";
    static constexpr const char* GameplayScene = "__GameManager";
    static constexpr const char* VexaBase = "__VexaBase";
    static constexpr const char* IntroCinematic = "__IntroCinematic";
    static constexpr const char* Raid01 = "__Raid_01";
    static constexpr const char* Raid02 = "__Raid_02";
    static constexpr const char* Raid03 = "__Raid_03";
    static constexpr const char* Raid04 = "__Raid_04";
    static constexpr const char* Raid05 = "__Raid_05";
};

}  // namespace vexa
