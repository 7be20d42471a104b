// Components, assets and records of the reflection tests: a registered hierarchy, invokable methods of every
// argument kind, and reference fields of every kind.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/InterfaceReference.h"

namespace engine {
// A forward declaration is enough here because the Reflect functions only take the builder by
// reference. Code that defines their bodies needs the full template.
template <class T>
class TypeBuilder;
}

namespace vexa::test {

// The explicit values cover a negative, zero and a positive number, and they leave gaps, so a
// number such as 3 has no name.
enum class Threat { Low = -5, Mid = 0, High = 10 };

class LootTable : public engine::DataAsset {
public:
    int _rolls = 0;
    static void Reflect(engine::TypeBuilder<LootTable>& t);
};

class Interactable : public engine::Component {
public:
    void Interact() { calls.push_back("Interact"); }
    void SetRange(float range) {
        _range = range;
        calls.push_back("SetRange " + std::to_string(range));
    }
    // Log of invocations in call order, shared by the methods of derived classes. The entries hold
    // the argument as text, and std::to_string prints a float with six decimals, so SetRange(2.5f)
    // adds "SetRange 2.500000".
    std::vector<std::string> calls;
    static void Reflect(engine::TypeBuilder<Interactable>& t);

protected:
    std::string _prompt;
    float _range = 0.0f;
};

class Chest : public Interactable {
public:
    void Update() override {}
    void AddGold(int gold) {
        _gold += gold;
        // Logs the amount added, not the new total.
        calls.push_back("AddGold " + std::to_string(gold));
    }
    void Label(const std::string& text) { calls.push_back("Label " + text); }
    void SetLocked(bool locked) { calls.push_back(std::string("SetLocked ") + (locked ? "true" : "false")); }
    // A null target is logged as "none", so a call with a null argument still leaves an entry.
    void Follow(engine::Transform* target) { calls.push_back("Follow " + (target ? target->name() : "none")); }
    void UseTable(LootTable* table) { calls.push_back("UseTable " + (table ? table->name() : "none")); }
    void Attach(Chest& other) { calls.push_back("Attach " + other.name()); }
    void Track(engine::Ref<Interactable> target) { calls.push_back("Track " + (target ? target->name() : "none")); }
    // Computed from _gold with no storage of its own, so there is nothing for a reader to set.
    bool isOpen() const { return _gold > 0; }
    static void Reflect(engine::TypeBuilder<Chest>& t);

private:
    int _gold = 0;
    engine::Ref<LootTable> _loot;
    int _debugCounter = 0;
};

// Not registered: its objects are seen as the nearest registered base.
class BigChest : public Chest {};

class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual void Damage(int amount) = 0;
};

// IDamageable is a second base, so its pointer may differ in address from the Component pointer
// and needs a real cast between the two.
class Barrel : public engine::Component, public IDamageable {
public:
    void Damage(int amount) override { health -= amount; }
    int health = 10;
    static void Reflect(engine::TypeBuilder<Barrel>& t);
};

// Breaks a cycle: LinkRecord refers to Linker, while Linker holds a LinkRecord by value and so
// needs it complete first.
class Linker;

struct LinkRecord {
    engine::Ref<Linker> peer;
    int weight = 0;
    static void Reflect(engine::TypeBuilder<LinkRecord>& t);
};

// References of every kind, for reading, copying and remapping.
class Linker : public engine::Component {
public:
    engine::Ref<engine::Transform> _child;
    engine::Ref<engine::SceneObject> _other;
    engine::Ref<LootTable> _table;
    std::vector<engine::Ref<engine::Component>> _targets;
    LinkRecord _record;
    std::optional<LinkRecord> _spare;
    engine::InterfaceReference<IDamageable> _damageable;
    int _count = 0;
    static void Reflect(engine::TypeBuilder<Linker>& t);
};

struct Shape {
    virtual ~Shape() = default;
    virtual float Area() const = 0;
    static void Reflect(engine::TypeBuilder<Shape>& t);
};

struct Circle : Shape {
    float radius = 0.0f;
    // Small whole radii give exact floats: radius 2 yields 12.
    float Area() const override { return 3.0f * radius * radius; }
    static void Reflect(engine::TypeBuilder<Circle>& t);
};

}  // namespace vexa::test
