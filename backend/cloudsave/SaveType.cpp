#include "backend/cloudsave/SaveType.h"

namespace vexa {

std::optional<SaveType> RecommendedSide(const SaveSideProgress& local, const SaveSideProgress& cloud) {
    if (local.highestClaimedQuestIndex != cloud.highestClaimedQuestIndex)
        return local.highestClaimedQuestIndex > cloud.highestClaimedQuestIndex ? SaveType::Local : SaveType::Cloud;
    if (local.playTimeSeconds != cloud.playTimeSeconds)
        return local.playTimeSeconds > cloud.playTimeSeconds ? SaveType::Local : SaveType::Cloud;
    return std::nullopt;
}

}  // namespace vexa
