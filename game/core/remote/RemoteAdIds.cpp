// Remote: the rewarded-ad placement ids. They are fixed: the ad network's dashboard is set up with these names.
#include "game/core/remote/Remote.h"

namespace vexa {

// Each id is chosen by an explicit case, because it cannot be derived from the enumerator's name:
// several differ from it. A currency that gets a rewarded ad needs its own case here.
std::string Remote::GetResourceRewardedId(CurrencyType type) {
    switch (type) {
        case CurrencyType::Meat:
            return "ad_rew_meat_boost";
        case CurrencyType::Mutagen:
            return "ad_rew_mutagen_boost";
        case CurrencyType::Plastic:
            return "ad_rew_plastic_boost";
        case CurrencyType::Metal:
            return "ad_rew_metal_boost";
        case CurrencyType::Glass:
            return "ad_rew_glass_boost";
        case CurrencyType::Wood:
            return "ad_rew_wood_boost";
        case CurrencyType::Stone:
            return "ad_rew_stone_boost";
        case CurrencyType::Rubber:
            return "ad_rew_rubber_boost";
        case CurrencyType::Nails:
            return "ad_rew_nails_boost";
        // The id says "steak", not the enumerator's name; the conversion id for this currency does
        // the same.
        case CurrencyType::CookedMeat:
            return "ad_rew_steak_boost";
        // Named "serum" in both id families.
        case CurrencyType::UpgradedMutagen:
            return "ad_rew_serum_boost";
        case CurrencyType::PinkFlower:
            return "ad_rew_pink_flower_boost";
        case CurrencyType::Gem:
            return "ad_rew_gem_boost";
        // Singular in the id, unlike the enumerator.
        case CurrencyType::Seeds:
            return "ad_rew_seed_boost";
        case CurrencyType::Chilli:
            return "ad_rew_chilli_boost";
        case CurrencyType::Coffee:
            return "ad_rew_coffee_boost";
        case CurrencyType::Cement:
            return "ad_rew_cement_boost";
        case CurrencyType::MiniValve:
            return "ad_rew_mini_valve_boost";
        case CurrencyType::Dynamite:
            return "ad_rew_dynamite_boost";
        // The empty chip uses the plain "chip" id; the coloured chips have no case here and fall
        // to the default.
        case CurrencyType::ChipEmpty:
            return "ad_rew_chip_boost";
        case CurrencyType::Energy:
            return "ad_rew_energy_boost";
        // A currency without a case still gets a non-empty text, so testing the result for
        // emptiness does not detect it.
        default:
            return "AD_REW_UNDEFINED_RESOURCE";
    }
}

// Ids for skipping a conversion's waiting time, kept apart from the resource ids: Nails gives
// "ad_rew_craft_nails" here and "ad_rew_nails_boost" above. A currency may have a case in one
// switch and not in the other, as Meat does.
std::string Remote::GetConversionSkipTimeAdId(CurrencyType type) {
    switch (type) {
        case CurrencyType::Nails:
            return "ad_rew_craft_nails";
        case CurrencyType::CookedMeat:
            return "ad_rew_craft_steak";
        case CurrencyType::UpgradedMutagen:
            return "ad_rew_craft_serum";
        case CurrencyType::Chilli:
            return "ad_rew_craft_chilli";
        case CurrencyType::Coffee:
            return "ad_rew_craft_coffee";
        // Each chip colour has its own placement, while ChipEmpty has none in this switch.
        case CurrencyType::ChipGreen:
            return "ad_rew_craft_chip_green";
        case CurrencyType::ChipPurple:
            return "ad_rew_craft_chip_purple";
        case CurrencyType::ChipRed:
            return "ad_rew_craft_chip_red";
        case CurrencyType::ChipYellow:
            return "ad_rew_craft_chip_yellow";
        // This fallback differs from the one for resources, so the id itself shows which lookup
        // had no case.
        default:
            return "AD_REW_UNDEFINED_CONVERSION";
    }
}

}  // namespace vexa
