/*
 * Forwards a component's routines, delayed calls and destruction to the engine singleton, passing
 * the component itself as their owner. Enabling has logic of its own: the flag is stored first,
 * and activation or deactivation follows only while the object is active in the hierarchy.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    if (!IsBehaviour() || enabled_ == enabled) return;
    // Set before the engine is called, so a nested call with the same value returns at the check
    // above.
    enabled_ = enabled;
    if (owner_ == nullptr || !owner_->activeInHierarchy()) return;
    if (enabled) {
        Engine::Instance().RunActivation(*this);
    } else {
        Engine::Instance().RunDeactivation(*this);
    }
}

bool Component::isActiveAndEnabled() const {
    // A non-behaviour counts as enabled whatever its flag says, so its object alone decides.
    return owner_ != nullptr && owner_->activeInHierarchy() && (enabled_ || !IsBehaviour());
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Engine::Instance().routines().Start(*this, std::move(routine));
}
void Component::StopRoutine(RoutineHandle routine) {
    Engine::Instance().routines().Stop(*this, routine);
}
void Component::StopAllRoutines() {
    Engine::Instance().routines().StopAll(*this);
}

// Keys arrive prefixed, "m:" for a method and "k:" for a string, so the two kinds cannot collide.
// Invoke passes an interval of -1 for a single call.
void Component::AddInvoke(std::string key, std::function<void()> call, float delay, float interval) {
    Engine::Instance().invokes().Add(*this, std::move(key), std::move(call), delay, interval);
}
void Component::CancelInvokeKey(const std::string& key) {
    Engine::Instance().invokes().Cancel(*this, &key);
}
bool Component::IsInvokingKey(const std::string& key) const {
    return Engine::Instance().invokes().IsInvoking(*this, &key);
}
void Component::CancelInvoke() {
    // The null key stands for every call of this component, where CancelInvokeKey names one key.
    Engine::Instance().invokes().Cancel(*this, nullptr);
}
bool Component::IsInvoking() const {
    return Engine::Instance().invokes().IsInvoking(*this, nullptr);
}

void Component::DestroyNow() {
    Engine::Instance().DestroyComponentNow(*this);
}

}  // namespace engine
