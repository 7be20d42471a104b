/*
 * Loads a hazard scene from text, finds its objects by name, prepares their targets and advances
 * game time in physics-sized frames. `LoadHazards` has to succeed first, because `Find`, and
 * `Live` through it, search the scene it stores. Lookup failures are recorded as test failures and
 * also returned as null, so the caller still has to stop.
 */
#include "tests/game/actors/hazards/HazardFixture.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"

namespace vexa::test {

void HazardTestUnit::Reflect(engine::TypeBuilder<HazardTestUnit>& t) {
    t.Base<Unit>().Field("maxHealth", &HazardTestUnit::maxHealth);
}

void HazardTestAttacker::Reflect(engine::TypeBuilder<HazardTestAttacker>& t) {
    t.Field("damage", &HazardTestAttacker::damage);
}

namespace {
// Registered during static initialisation, so these names can stand as a component's "type" in
// scene text before a test loads any.
const engine::TypeRegistrar<HazardTestUnit> unitRegistrar("HazardTestUnit");
const engine::TypeRegistrar<HazardTestAttacker> attackerRegistrar("HazardTestAttacker");

// Searches depth first, the object before its children, so the first of several objects with the
// same name wins. Inactive objects are found too, as nothing here looks at their state.
engine::SceneObject* FindUnder(engine::SceneObject& object, const std::string& name) {
    if (object.name() == name) return &object;
    for (engine::Transform* child : object.transform().children()) {
        if (engine::SceneObject* found = FindUnder(child->sceneObject(), name)) return found;
    }
    return nullptr;
}
}  // namespace

bool HazardFixture::LoadHazards(const std::string& text) {
    auto op = LoadScene("Hazards", text);
    // gtest's ASSERT macros return void and cannot be used in a function with a result, hence the
    // expectation followed by an explicit return. `scene` keeps its previous value on failure.
    EXPECT_FALSE(op->failed()) << op->error();
    if (op->failed()) return false;
    scene = op->scene();
    return true;
}

engine::SceneObject* HazardFixture::Find(const std::string& name) const {
    for (engine::SceneObject* root : scene->GetRootObjects()) {
        if (engine::SceneObject* found = FindUnder(*root, name)) return found;
    }
    ADD_FAILURE() << "no object " << name;
    return nullptr;
}

Target* HazardFixture::Live(const std::string& name) const {
    engine::SceneObject* object = Find(name);
    Target* target = object != nullptr ? object->GetComponent<Target>() : nullptr;
    if (target == nullptr) {
        ADD_FAILURE() << name << " has no target";
        return nullptr;
    }
    // A loaded target is given its health first and only then made active.
    target->InitHealth();
    target->ToggleActive(true);
    return target;
}

void HazardFixture::Run(double seconds) {
    const double step = engine::Time::fixedDeltaTime();
    // Rounding keeps a quotient that floating-point error leaves just under a whole number from
    // losing a frame. Each call rounds on its own, and less than half a step runs no frame.
    const int frames = static_cast<int>(std::lround(seconds / step));
    for (int i = 0; i < frames; ++i)
        Tick(step);
}

}  // namespace vexa::test
