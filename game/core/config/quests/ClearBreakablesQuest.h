// `ClearBreakablesQuest`: a quest kind counting breakables of one quest collection to destroy.
#pragma once

#include <string>

#include "game/core/config/Quest.h"

namespace vexa {

class ClearBreakablesQuest : public Quest {
public:
    const std::string& BreakablesCollectionId() const { return _breakablesCollectionId; }

    static void Reflect(engine::TypeBuilder<ClearBreakablesQuest>& t);

private:
    std::string _breakablesCollectionId;
};

}  // namespace vexa
