// Ad timings for the players of some countries (compared without regard to case); a timing without a value
// leaves the one in force alone.
#pragma once

#include <string>
#include <vector>

#include "engine/reflect/TypeBuilderFwd.h"
#include "publishing/AdsTimeTier.h"

namespace vexa {

struct CountryTier : AdsTimeTier {
    std::string id;
    std::vector<std::string> countries;

    static void Reflect(engine::TypeBuilder<CountryTier>& t);
};

}  // namespace vexa
