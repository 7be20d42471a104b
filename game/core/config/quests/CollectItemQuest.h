// `CollectItemQuest`: a quest kind counting a quest item to pick up.
#pragma once

#include "game/core/config/Quest.h"
#include "game/core/types/CurrencyType.h"

namespace vexa {

class CollectItemQuest : public Quest {
public:
    CurrencyType ItemType() const { return _itemType; }

    static void Reflect(engine::TypeBuilder<CollectItemQuest>& t);

private:
    CurrencyType _itemType = CurrencyType::PteroKey;
};

}  // namespace vexa
