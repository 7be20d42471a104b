/*
 * Turns an index into active and inactive child models. Init gathers the children, shows the
 * provider's current index and then subscribes SetVisual to its changes; Detach ends that
 * subscription, either before a new Init or on destruction.
 */
#include "game/progression/buildings/VisualSwapper.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<VisualSwapper> registrar("VisualSwapper");
}

void VisualSwapper::Init() {
    _visuals.clear();
    if (engine::Transform* holder = _visualsHolder.Get()) {
        for (engine::Transform* child : holder->children())
            _visuals.emplace_back(&child->sceneObject());
    }
    // Leaving the earlier provider first keeps a repeated Init from subscribing twice.
    Detach();
    IVisualIndexProvider* provider = _visualIndexProvider.Value();
    if (provider == nullptr) return;
    // The event reports only later changes, so the current index is applied by hand.
    SetVisual(provider->VisualIndex());
    provider->VisualIndexChanged().Add(this, &VisualSwapper::SetVisual);
    _followed = provider;
}

void VisualSwapper::SetVisual(int index) {
    // Also guards the clamp below, whose upper bound would be -1 with no models.
    if (_visuals.empty()) return;
    index = std::clamp(index, 0, static_cast<int>(_visuals.size()) - 1);
    for (int i = 0; i < static_cast<int>(_visuals.size()); ++i) {
        engine::SceneObject* visual = _visuals[static_cast<size_t>(i)].Get();
        // With three models and index 1, additive shows the first two and otherwise only the
        // second shows.
        if (visual != nullptr) visual->SetActive(_additive ? i <= index : i == index);
    }
}

engine::SceneObject* VisualSwapper::GetActiveVisual() const {
    for (const auto& visual : _visuals) {
        // In additive mode several models may be active, and the lowest in child order is
        // returned.
        if (visual.Get() != nullptr && visual->activeSelf()) return visual.Get();
    }
    return nullptr;
}

void VisualSwapper::Detach() {
    // Only a provider that still exists has an event to leave.
    if (IVisualIndexProvider* followed = _followed.Get())
        followed->VisualIndexChanged().Remove(this, &VisualSwapper::SetVisual);
    _followed.Reset();
}

void VisualSwapper::OnDestroy() {
    Detach();
}

void VisualSwapper::Reflect(engine::TypeBuilder<VisualSwapper>& t) {
    t.Field("_visualsHolder", &VisualSwapper::_visualsHolder)
        .Field("_visualIndexProvider", &VisualSwapper::_visualIndexProvider)
        .Field("_additive", &VisualSwapper::_additive);
}

}  // namespace vexa
