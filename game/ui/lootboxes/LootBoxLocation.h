// `LootBoxLocation`: an authored spot in the world where a loot box may stand; which box (if any) comes from the
// remote loot-box table under its id.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class LootBoxLocation : public engine::Component {
public:
    // Raised by each location as it wakes, only while loot boxes are switched on remotely.
    static engine::Event<LootBoxLocation*> LocationUnlocked;

    int LocationID() const { return _locationID; }

    void Awake() override;

    static void Reflect(engine::TypeBuilder<LootBoxLocation>& t);

private:
    int _locationID = 0;
};

}  // namespace vexa
