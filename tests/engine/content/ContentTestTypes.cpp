/*
 * Ties the names written in test content to C++ members and types: each Reflect lists what content
 * may set or call, and the registrars add the type names.
 */
#include "tests/engine/content/ContentTestTypes.h"

#include "engine/reflect/TypeRegistrar.h"

namespace vexa::test::content {

void LootTable::Reflect(engine::TypeBuilder<LootTable>& t) {
    t.Field("amounts", &LootTable::amounts);
}

void Hinge::Reflect(engine::TypeBuilder<Hinge>& t) {
    t.Field("angle", &Hinge::angle);
}

// hingeAtAwake is left out, so content cannot set it and it reports only what Awake saw.
void Door::Reflect(engine::TypeBuilder<Door>& t) {
    t.Field("speed", &Door::speed)
        .Field("label", &Door::label)
        .Field("hinge", &Door::hinge)
        .Field("target", &Door::target)
        .Field("loot", &Door::loot)
        .Field("spawn", &Door::spawn);
}

void Lamp::Reflect(engine::TypeBuilder<Lamp>& t) {
    t.Method("SetLit", &Lamp::SetLit)
        .Method("SetLevel", &Lamp::SetLevel)
        .Method("Blink", &Lamp::Blink)
        .Method("Follow", &Lamp::Follow);
}

void Switch::Reflect(engine::TypeBuilder<Switch>& t) {
    t.Field("onFlip", &Switch::onFlip);
}

namespace {
// Constructed during static initialization. The strings must match the JSON exactly: "TestLamp",
// not "Lamp".
const engine::TypeRegistrar<Lamp> lampRegistrar("TestLamp");
const engine::TypeRegistrar<Switch> switchRegistrar("TestSwitch");
const engine::TypeRegistrar<LootTable> lootRegistrar("TestLootTable");
const engine::TypeRegistrar<Hinge> hingeRegistrar("TestHinge");
const engine::TypeRegistrar<Door> doorRegistrar("TestDoor");
}  // namespace

}  // namespace vexa::test::content
