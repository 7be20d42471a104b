// `LootCollector`: the player's loot magnet. After a short start delay, every physics step collects each pickup in
// reach, which then flies to its counter.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class Collider;
}

namespace vexa {

class LootCollector : public engine::Component {
public:
    static constexpr int kBufferSize = 100;
    static constexpr float kStartDelay = 2.0f;

    void Update() override;
    void FixedUpdate() override;

    // False during the start delay.
    bool IsCollecting() const { return _startCollectingTimer <= 0.0f; }
    float radius() const { return _radius; }

    static void Reflect(engine::TypeBuilder<LootCollector>& t);

private:
    // Must cover loot pickups only: a full buffer drops the farthest colliders.
    engine::LayerMask _layerMask;
    float _radius = 3.0f;
    std::array<engine::Collider*, kBufferSize> _hits{};
    // Counts down once from creation and is never reset.
    float _startCollectingTimer = kStartDelay;
};

}  // namespace vexa
