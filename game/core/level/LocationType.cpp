/*
 * Gives each location its text name, once for code through a switch and once for reflection
 * through a registrar; the two lists must agree.
 */
#include "game/core/level/LocationType.h"

#include "engine/reflect/EnumRegistrar.h"

namespace vexa {

std::string LocationTypeName(LocationType type) {
    switch (type) {
        case LocationType::Base:
            return "Base";
        case LocationType::Hunt:
            return "Hunt";
        case LocationType::Raid:
            return "Raid";
        // Shares the final return with values outside the enum, so the function always yields a
        // name.
        case LocationType::Unset:
            break;
    }
    return "Unset";
}

namespace {
const engine::EnumRegistrar<LocationType> registrar("LocationType", {{"Unset", LocationType::Unset},
                                                                     {"Base", LocationType::Base},
                                                                     {"Hunt", LocationType::Hunt},
                                                                     {"Raid", LocationType::Raid}});
}

}  // namespace vexa
