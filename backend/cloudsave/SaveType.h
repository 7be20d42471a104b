// The two sides of a data conflict, and which one the conflict pop-up recommends.
#pragma once

#include <cstdint>
#include <optional>

namespace vexa {

enum class SaveType { Local = 0, Cloud = 1 };

struct SaveSideProgress {
    // The position of the last claimed quest in the quest chain; -1 for none.
    int highestClaimedQuestIndex = -1;
    std::int64_t playTimeSeconds = 0;
};

// The side further in the quest chain, else the one played longer; none when the two are level in both.
std::optional<SaveType> RecommendedSide(const SaveSideProgress& local, const SaveSideProgress& cloud);

}  // namespace vexa
