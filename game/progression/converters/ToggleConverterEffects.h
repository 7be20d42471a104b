// The converter's working look: particles, scale, fade and rotation animations and animators on exactly while one of
// its conversions runs.
#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/progression/converters/ResourceConverter.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class ToggleConverterEffects : public engine::Component {
public:
    static constexpr const char* ActiveParameter = "IsActive";

    void OnEnable() override;
    void OnDisable() override;
    static void Reflect(engine::TypeBuilder<ToggleConverterEffects>& t);

private:
    void Toggle(bool on);

    engine::Ref<ResourceConverter> _resourceConverter;
    // The scale, fade and rotation animations are behaviours that play while enabled.
    std::vector<engine::Ref<engine::Component>> _scaleEffects;
    std::vector<engine::Ref<engine::Component>> _fadeEffects;
    std::vector<engine::Ref<engine::Component>> _rotationEffects;
    std::vector<engine::Ref<engine::ParticleSystem>> _particleEffects;
    std::vector<engine::Ref<engine::Animator>> _animators;
    engine::Subscription _stateChanged;
};

}  // namespace vexa
