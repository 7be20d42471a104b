/*
 * Keeps one static list, shared by all instances, of the bodies waiting to be hidden. An agent's
 * death calls Begin, which enables the component, lists it and enforces the limit; the countdown,
 * the limit or a respawn then leads to HideBody. Being enabled goes with waiting: Update and the
 * respawn handler work only in that state.
 */
#include "game/actors/bodies/BodyHiderComponent.h"

#include <algorithm>

#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/player/Player.h"
#include "game/core/remote/Remote.h"

namespace vexa {

std::vector<engine::Ref<BodyHiderComponent>> BodyHiderComponent::bodies;

void BodyHiderComponent::Init(AIAgent& agent) {
    AgentComponent::Init(agent);
    // Alive bodies need no frame updates and no respawn handler.
    SetEnabled(false);
}

void BodyHiderComponent::Begin(float delay) {
    // The body outlives what it stood in (a camp torn down, a spawner).
    transform().SetParent(nullptr, true);
    _timer = delay;
    SetEnabled(true);
    // Removing first means that a second Begin moves the body to the front and restarts its
    // countdown instead of listing it twice.
    RemoveFromBodies(this);
    bodies.insert(bodies.begin(), engine::Ref<BodyHiderComponent>(this));
    EvaluateBodyCount();
}

void BodyHiderComponent::HideBody() {
    RemoveFromBodies(this);
    SetEnabled(false);
    sceneObject().SetActive(false);
    engine::Object::Destroy(&sceneObject(), DestroyDelay);
}

void BodyHiderComponent::EvaluateBodyCount() {
    // Bodies destroyed with their scene do not count.
    std::erase_if(bodies, [](const engine::Ref<BodyHiderComponent>& body) { return body.Get() == nullptr; });
    // A negative limit becomes 0 before the cast; cast directly, -1 would turn into a huge
    // unsigned number and nothing would be hidden.
    const auto max = static_cast<std::size_t>(std::max(Remote::MaxBodies(), 0));
    // HideBody takes the body off the list, so each pass shortens it. With a limit of 3 and 4
    // bodies the one at the back goes; with 0 even the body just added does.
    while (bodies.size() > max) {
        BodyHiderComponent* oldest = bodies.back().Get();
        if (oldest != nullptr) {
            oldest->HideBody();
        } else {
            bodies.pop_back();
        }
    }
}

void BodyHiderComponent::OnEnable() {
    Player::Respawned.Add(this, [] { HideAll(); });
}

void BodyHiderComponent::OnDisable() {
    Player::Respawned.Remove(this);
}

void BodyHiderComponent::Update() {
    // A body begun with a delay of 0 or less has no countdown: it lies there until the limit, a
    // respawn or a direct HideBody call.
    if (_timer <= 0.0f) return;
    _timer -= engine::Time::deltaTime();
    if (_timer <= 0.0f) HideBody();
}

void BodyHiderComponent::OnAgentDied(Target&) {
    Begin(_hideDelay);
}

void BodyHiderComponent::OnDestroy() {
    AgentComponent::OnDestroy();
    RemoveFromBodies(this);
}

void BodyHiderComponent::HideAll() {
    // HideBody erases from the shared list, which would invalidate the iterators of a loop over
    // it, so the loop walks a copy.
    const std::vector<engine::Ref<BodyHiderComponent>> waiting = bodies;
    for (const auto& ref : waiting)
        if (BodyHiderComponent* body = ref.Get()) body->HideBody();
}

void BodyHiderComponent::RemoveFromBodies(const BodyHiderComponent* body) {
    std::erase_if(bodies, [body](const engine::Ref<BodyHiderComponent>& ref) {
        const BodyHiderComponent* b = ref.Get();
        return b == nullptr || b == body;
    });
}

void BodyHiderComponent::Reflect(engine::TypeBuilder<BodyHiderComponent>& t) {
    t.Base<AgentComponent>().Field("_hideDelay", &BodyHiderComponent::_hideDelay);
}

namespace {
const engine::TypeRegistrar<BodyHiderComponent> registrar("BodyHiderComponent");
const engine::ProcessReset reset{[] { BodyHiderComponent::ResetForTests(); }};
}  // namespace

}  // namespace vexa
