// The flying reptile perched on the rock by the nest: it takes off when an egg is called and lands again a few
// seconds after the egg is planted.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/tween/Tween.h"
#include "game/core/types/AgentType.h"

namespace engine {
class Animator;
}

namespace vexa {

class PterozaurusOnRock : public engine::Component {
public:
    static constexpr float kLandDelay = 3.0f;  // seconds of real time

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::TypeBuilder<PterozaurusOnRock>& t);

    engine::Ref<engine::Animator> _animator;

private:
    void OnEggCalled();
    void OnEggPlanted(AgentType type);

    engine::Tween _delayTween;
};

}  // namespace vexa
