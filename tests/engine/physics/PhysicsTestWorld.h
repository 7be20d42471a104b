// Small builders for physics tests: shapes placed in the world and a component that writes its trigger and
// collision callbacks to a journal.
#pragma once

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/SphereCollider.h"

namespace vexa::test {

// Creates an object with a box collider centred on the position. The size is the full edge length,
// not half of it: size 1 at x = 3 gives faces at 2.5 and 3.5. Tests that depend on ties should
// call the builders in the order they expect back.
inline engine::SceneObject* MakeBox(const std::string& name, const engine::Vector3& position,
                                    const engine::Vector3& size, int layer = 0, bool trigger = false) {
    engine::SceneObject* o = engine::SceneObject::Create(name);
    o->SetLayer(layer);
    o->transform().SetPosition(position);
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return o;
}

// Sphere counterpart of MakeBox, with the same defaults of layer 0 and a solid collider. It takes
// a radius where MakeBox takes a full size, so radius 0.5 is as wide as a box of size 1.
inline engine::SceneObject* MakeSphere(const std::string& name, const engine::Vector3& position, float radius,
                                       int layer = 0, bool trigger = false) {
    engine::SceneObject* o = engine::SceneObject::Create(name);
    o->SetLayer(layer);
    o->transform().SetPosition(position);
    auto* sphere = o->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(radius);
    sphere->SetIsTrigger(trigger);
    return o;
}

// Writes "Enter Other", "Stay Other", "Exit Other", "CollisionEnter Other", "CollisionExit Other".
class ContactJournal : public engine::Component {
public:
    // Grows in the order the callbacks arrive and is never cleared here, so a test that wants only
    // later events has to clear it itself.
    std::vector<std::string> entries;
    void OnTriggerEnter(engine::Collider& other) override { Note("Enter", other); }
    void OnTriggerStay(engine::Collider& other) override { Note("Stay", other); }
    void OnTriggerExit(engine::Collider& other) override { Note("Exit", other); }
    void OnCollisionEnter(engine::Collision& c) override { Note("CollisionEnter", *c.collider); }
    void OnCollisionExit(engine::Collision& c) override { Note("CollisionExit", *c.collider); }

private:
    // Stores the other object's name as text at once, so an entry stays readable whatever later
    // happens to that collider.
    void Note(const char* what, engine::Collider& other) {
        entries.push_back(std::string(what) + " " + other.sceneObject().name());
    }
};

// Turns a query result into names in the same order, so comparisons also check sorting. Each
// pointer is dereferenced without a check, so pass only the filled part of a fixed buffer.
inline std::vector<std::string> Names(const std::vector<engine::Collider*>& colliders) {
    std::vector<std::string> out;
    for (engine::Collider* c : colliders)
        out.push_back(c->sceneObject().name());
    return out;
}

}  // namespace vexa::test
