// `AttackIndicator`: the pooled ground marker that warns of a coming attack and goes back to its pool when its
// timer runs out.
#pragma once

#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class AttackIndicator : public engine::Component {
public:
    static constexpr float TimeoutTimer = 5.0f;

    // An instance from the template's pool, placed in the world and then parented (keeping that placement); null
    // without a pool system or when the template's root has no marker.
    static AttackIndicator* Create(engine::Template& original, const engine::Vector3& position,
                                   const engine::Quaternion& rotation, engine::Transform* parent = nullptr);
    void SetDisappearDelay(float delay) { _activeTimer = delay; }
    float activeTimer() const { return _activeTimer; }

    void Update() override;

    static void Reflect(engine::TypeBuilder<AttackIndicator>& t);

private:
    void ReturnToPool();

    engine::Ref<engine::Template> _sourceTemplate;
    float _activeTimer = 0.0f;
};

}  // namespace vexa
