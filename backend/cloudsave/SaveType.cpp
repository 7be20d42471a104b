#include "backend/cloudsave/SaveType.h"

#include "engine/reflect/EnumRegistrar.h"

namespace vexa {

namespace {
// By name in the conflict pop-up's template: each section says which side it shows.
const engine::EnumRegistrar<SaveType> registrar("SaveType", {{"Local", SaveType::Local}, {"Cloud", SaveType::Cloud}});
}  // namespace

std::optional<SaveType> RecommendedSide(const SaveSideProgress& local, const SaveSideProgress& cloud) {
    if (local.highestClaimedQuestIndex != cloud.highestClaimedQuestIndex)
        return local.highestClaimedQuestIndex > cloud.highestClaimedQuestIndex ? SaveType::Local : SaveType::Cloud;
    if (local.playTimeSeconds != cloud.playTimeSeconds)
        return local.playTimeSeconds > cloud.playTimeSeconds ? SaveType::Local : SaveType::Cloud;
    return std::nullopt;
}

}  // namespace vexa
