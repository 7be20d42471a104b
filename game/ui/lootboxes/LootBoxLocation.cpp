/*
 * Announces a waking location on a static event shared by all instances, so a listener needs no
 * reference to any particular one. The reset hook empties the listener list, which would otherwise
 * outlive its subscribers.
 */
#include "game/ui/lootboxes/LootBoxLocation.h"

#include "engine/core/ProcessState.h"
#include "engine/reflect/Reflect.h"
#include "game/core/remote/Remote.h"

namespace vexa {

engine::Event<LootBoxLocation*> LootBoxLocation::LocationUnlocked;

namespace {
const engine::ProcessReset reset{[] { LootBoxLocation::LocationUnlocked.Clear(); }};
}  // namespace

void LootBoxLocation::Awake() {
    if (Remote::UseLootBoxes()) LocationUnlocked.Raise(this);
}

void LootBoxLocation::Reflect(engine::TypeBuilder<LootBoxLocation>& t) {
    t.Field("_locationID", &LootBoxLocation::_locationID);
}

namespace {
const engine::TypeRegistrar<LootBoxLocation> registrar("LootBoxLocation");
}

}  // namespace vexa
