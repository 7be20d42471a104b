// A volume in which each object of the included layers is followed by its own pooled particle effect, handed back
// to the pool a second after that object leaves (or is gone).
#pragma once

#include <cstdint>
#include <map>

#include "engine/anim/ParticleSystem.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class Transform;
}

namespace vexa {

class AreaFollowEffect : public engine::Component {
public:
    static constexpr float ReturnDelay = 1.0f;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Update() override;

    std::int32_t currentTriggers() const { return _currentTriggers; }
    int activeEffects() const { return static_cast<int>(_activeEffects.size()); }

    static void Reflect(engine::TypeBuilder<AreaFollowEffect>& t);

private:
    // One per followed object; `colliders` counts its colliders inside, since an object may bring several.
    struct Followed {
        engine::Ref<engine::Transform> target;
        engine::Ref<engine::ParticleSystem> effect;
        int colliders = 0;
    };

    bool Included(const engine::Collider& other) const;
    void ReturnLater(engine::ParticleSystem* effect);
    engine::ParticleSystem* TemplateEffect() const;

    // A template whose root carries the particle system.
    engine::Ref<engine::Template> _vfxTemplate;
    engine::LayerMask _includeLayers;
    std::map<const engine::Transform*, Followed> _activeEffects;
    std::int32_t _currentTriggers = 0;
};

}  // namespace vexa
