// `CompleteEncounterQuest`: a quest kind counting a raid encounter to complete.
#pragma once

#include "game/core/config/Quest.h"
#include "game/core/types/EncounterType.h"

namespace vexa {

class CompleteEncounterQuest : public Quest {
public:
    EncounterType Type() const { return _type; }

    static void Reflect(engine::TypeBuilder<CompleteEncounterQuest>& t);

private:
    EncounterType _type = EncounterType::Example;
};

}  // namespace vexa
