// `RecruitMinionsQuest`: a quest kind counting nothing: it is complete as soon as it starts.
#pragma once

#include "game/core/config/Quest.h"

namespace vexa {

class RecruitMinionsQuest : public Quest {
public:
    static void Reflect(engine::TypeBuilder<RecruitMinionsQuest>& t);
};

}  // namespace vexa
