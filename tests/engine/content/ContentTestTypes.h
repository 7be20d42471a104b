// Component and asset types for the content loader tests.
#pragma once

#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/EventList.h"
#include "engine/reflect/TypeBuilder.h"

namespace vexa::test::content {

class LootTable : public engine::DataAsset {
public:
    std::vector<int> amounts;
    int loadedHooks = 0;
    void OnLoaded() override { ++loadedHooks; }
    static void Reflect(engine::TypeBuilder<LootTable>& t);
};

class Hinge : public engine::Component {
public:
    float angle = 0.0f;
    static void Reflect(engine::TypeBuilder<Hinge>& t);
};

class Door : public engine::Component {
public:
    float speed = 1.5f;  // authored content that leaves it out keeps this
    std::string label;
    engine::Ref<Hinge> hinge;
    engine::Ref<engine::SceneObject> target;
    engine::Ref<LootTable> loot;
    engine::Ref<engine::Template> spawn;
    // Seen at Awake: shows fields and references are in place before any hook runs.
    bool hingeAtAwake = false;
    void Awake() override { hingeAtAwake = static_cast<bool>(hinge); }
    static void Reflect(engine::TypeBuilder<Door>& t);
};

// The receiving end of authored event lists.
class Lamp : public engine::Component {
public:
    bool lit = false;
    float level = 0.0f;
    int blinks = 0;
    engine::Transform* followed = nullptr;
    void SetLit(bool v) { lit = v; }
    void SetLevel(float v) { level = v; }
    void Blink() { ++blinks; }
    void Follow(engine::Transform* t) { followed = t; }
    static void Reflect(engine::TypeBuilder<Lamp>& t);
};

class Switch : public engine::Component {
public:
    engine::EventList onFlip;
    static void Reflect(engine::TypeBuilder<Switch>& t);
};

}  // namespace vexa::test::content
