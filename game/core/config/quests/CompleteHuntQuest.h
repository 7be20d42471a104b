// `CompleteHuntQuest`: a quest kind counting a hunt of one type to complete.
#pragma once

#include "game/core/config/Quest.h"
#include "game/core/types/HuntType.h"

namespace vexa {

class CompleteHuntQuest : public Quest {
public:
    HuntType Type() const { return _type; }

    static void Reflect(engine::TypeBuilder<CompleteHuntQuest>& t);

private:
    HuntType _type = HuntType::Meat;
};

}  // namespace vexa
