// `SkinChoice`: what the skin screens do to put a look on: the record's selected skin, written at once so a choice
// survives a crash, and the playable creature dressed again.
#pragma once

#include "game/core/types/SkinType.h"

namespace vexa {

class SkinChoice {
public:
    static void Wear(SkinType type);
};

}  // namespace vexa
