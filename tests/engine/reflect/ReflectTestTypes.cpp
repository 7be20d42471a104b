/*
 * Describes the test types to the reflection system and registers them under the names that the
 * tests look up. Each Reflect function lists the fields and methods of its type with member
 * pointers, and the registrar objects at the end enter the types during static initialization,
 * before any test runs. The strings are what JSON keys, method calls and error messages use, so
 * renaming one means changing the expected texts in the tests.
 */
#include "tests/engine/reflect/ReflectTestTypes.h"

#include "engine/reflect/Reflect.h"

namespace vexa::test {

void LootTable::Reflect(engine::TypeBuilder<LootTable>& t) {
    t.Field("_rolls", &LootTable::_rolls);
}

void Interactable::Reflect(engine::TypeBuilder<Interactable>& t) {
    t.Field("_prompt", &Interactable::_prompt).Field("_range", &Interactable::_range);
    t.Method("Interact", &Interactable::Interact).Method("SetRange", &Interactable::SetRange);
}

void Chest::Reflect(engine::TypeBuilder<Chest>& t) {
    // Links Chest to its base, which is how Interact and SetRange can be called on a chest without
    // being listed here.
    t.Base<Interactable>();
    t.Field("_gold", &Chest::_gold).Field("_loot", &Chest::_loot);
    // Known to the type but flagged as ignored, unlike the two fields above.
    t.Field("_debugCounter", &Chest::_debugCounter, engine::FieldFlag::Ignored);
    t.Property("isOpen", &Chest::isOpen);
    t.Method("AddGold", &Chest::AddGold).Method("Label", &Chest::Label).Method("SetLocked", &Chest::SetLocked);
    t.Method("Follow", &Chest::Follow).Method("UseTable", &Chest::UseTable).Method("Attach", &Chest::Attach);
    t.Method("Track", &Chest::Track);
}

void Barrel::Reflect(engine::TypeBuilder<Barrel>& t) {
    t.Field("health", &Barrel::health);
}

// A plain record, not a component; Linker holds it both directly and as an optional.
void LinkRecord::Reflect(engine::TypeBuilder<LinkRecord>& t) {
    t.Field("peer", &LinkRecord::peer).Field("weight", &LinkRecord::weight);
}

void Linker::Reflect(engine::TypeBuilder<Linker>& t) {
    t.Field("_child", &Linker::_child).Field("_other", &Linker::_other).Field("_table", &Linker::_table);
    t.Field("_targets", &Linker::_targets).Field("_record", &Linker::_record).Field("_spare", &Linker::_spare);
    t.Field("_damageable", &Linker::_damageable).Field("_count", &Linker::_count);
}

// Shape has nothing to list, but it needs the function to be registered and to serve as the base
// of Circle.
void Shape::Reflect(engine::TypeBuilder<Shape>&) {}

void Circle::Reflect(engine::TypeBuilder<Circle>& t) {
    t.Base<Shape>().Field("radius", &Circle::radius);
}

namespace {

// The enum's values are given as name and value pairs, so the text form doesn't depend on the
// underlying numbers.
const engine::EnumRegistrar<Threat> threat("Threat",
                                           {{"High", Threat::High}, {"Low", Threat::Low}, {"Mid", Threat::Mid}});
// These objects exist for the effect of their constructors and aren't used by name. The string is
// the key for lookups such as Find("Barrel") in a component reference.
const engine::TypeRegistrar<LootTable> lootTable("LootTable");
const engine::TypeRegistrar<Interactable> interactable("Interactable");
const engine::TypeRegistrar<Chest> chest("Chest");
const engine::TypeRegistrar<Barrel> barrel("Barrel");
const engine::TypeRegistrar<LinkRecord> linkRecord("LinkRecord");
const engine::TypeRegistrar<Linker> linker("Linker");
const engine::TypeRegistrar<Shape> shape("Shape");
const engine::TypeRegistrar<Circle> circle("Circle");

}  // namespace
}  // namespace vexa::test
