#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

Transform& Component::transform() const {
    return owner_->transform();
}

void Component::SetEnabled(bool enabled) {
    if (!IsBehaviour() || enabled_ == enabled) return;
    enabled_ = enabled;
    if (owner_ == nullptr || !owner_->activeInHierarchy()) return;
    if (enabled) {
        Engine::Get().RunActivation(*this);
    } else {
        Engine::Get().RunDeactivation(*this);
    }
}

bool Component::isActiveAndEnabled() const {
    return owner_ != nullptr && owner_->activeInHierarchy() && (enabled_ || !IsBehaviour());
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Engine::Get().routines().Start(*this, std::move(routine));
}
void Component::StopRoutine(RoutineHandle routine) {
    Engine::Get().routines().Stop(*this, routine);
}
void Component::StopAllRoutines() {
    Engine::Get().routines().StopAll(*this);
}

void Component::AddInvoke(std::string key, std::function<void()> call, float delay, float interval) {
    Engine::Get().invokes().Add(*this, std::move(key), std::move(call), delay, interval);
}
void Component::CancelInvokeKey(const std::string& key) {
    Engine::Get().invokes().Cancel(*this, &key);
}
bool Component::IsInvokingKey(const std::string& key) const {
    return Engine::Get().invokes().IsInvoking(*this, &key);
}
void Component::CancelInvoke() {
    Engine::Get().invokes().Cancel(*this, nullptr);
}
bool Component::IsInvoking() const {
    return Engine::Get().invokes().IsInvoking(*this, nullptr);
}

void Component::DestroyNow() {
    Engine::Get().DestroyComponentNow(*this);
}

}  // namespace engine
