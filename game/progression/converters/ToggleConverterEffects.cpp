/*
 * Turns a converter's effects on while its state is Progress and off in every other state.
 * Enabling the component subscribes to the converter's state event, each event runs Toggle over
 * the effect lists, and disabling drops the subscription. Empty references in the lists are
 * skipped, so a converter may use just some of the effects.
 */
#include "game/progression/converters/ToggleConverterEffects.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<ToggleConverterEffects> registrar("ToggleConverterEffects");

void Enable(const std::vector<engine::Ref<engine::Component>>& effects, bool on) {
    for (const auto& effect : effects) {
        if (engine::Component* c = effect.Get()) c->SetEnabled(on);
    }
}
}  // namespace

void ToggleConverterEffects::OnEnable() {
    if (ResourceConverter* converter = _resourceConverter.Get()) {
        // Idle and Complete both switch the effects off: a finished conversion waiting for its
        // claim no longer counts as work. The handler holds a bare this, so the subscription must
        // not outlive the enabled component.
        _stateChanged = converter->ConversionStateChanged.Subscribe(
            [this](ResourceConverter::State state) { Toggle(state == ResourceConverter::State::Progress); });
    }
}

void ToggleConverterEffects::OnDisable() {
    _stateChanged.Reset();
}

void ToggleConverterEffects::Toggle(bool on) {
    for (const auto& particles : _particleEffects) {
        engine::ParticleSystem* system = particles.Get();
        if (system == nullptr) continue;
        if (on) {
            system->Play(true);
        } else {
            // StopEmitting ends the emission but lets particles already in the air live out their
            // time, so the effect does not cut off abruptly.
            system->Stop(true, engine::ParticleSystem::StopBehavior::StopEmitting);
        }
    }
    Enable(_scaleEffects, on);
    Enable(_rotationEffects, on);
    Enable(_fadeEffects, on);
    for (const auto& animator : _animators) {
        if (engine::Animator* a = animator.Get()) a->SetBool(ActiveParameter, on);
    }
}

void ToggleConverterEffects::Reflect(engine::TypeBuilder<ToggleConverterEffects>& t) {
    t.Field("_resourceConverter", &ToggleConverterEffects::_resourceConverter)
        .Field("_scaleEffects", &ToggleConverterEffects::_scaleEffects)
        .Field("_fadeEffects", &ToggleConverterEffects::_fadeEffects)
        .Field("_rotationEffects", &ToggleConverterEffects::_rotationEffects)
        .Field("_particleEffects", &ToggleConverterEffects::_particleEffects)
        .Field("_animators", &ToggleConverterEffects::_animators);
}

}  // namespace vexa
