// `SpeedChangeArea`: a zone (sticky resin, mud) that scales the movement speed of the targets standing in it. A
// count shared by every area keeps overlapping areas from stacking or from releasing a target early.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class Target;

class SpeedChangeArea : public engine::Component {
public:
    // How many speed areas hold the target now; 0 when none.
    static int AffectedCount(const Target& target);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDisable() override;

    static void Reflect(engine::TypeBuilder<SpeedChangeArea>& t);
    static void ResetForTests();

private:
    using Key = std::pair<std::uint32_t, std::uint32_t>;
    struct Affected {
        engine::Ref<Target> target;
        int count = 0;
    };
    struct Held {
        engine::Ref<Target> target;
        // Colliders of the target inside this area: it counts once in the shared map however many touch.
        int colliders = 0;
    };

    static Key KeyOf(const Target& target);
    // One area fewer for the target; at none its speed is back to normal.
    static void Decrement(Target& target);
    static void Drop(Target& target);
    Held* FindHeld(const Target& target);
    void Release(Target& target);
    void OnTargetDied(Target& target);

    float _speedMultiplier = 1.0f;
    engine::LayerMask _layersToTarget;
    // The targets this area holds, so that leaving or disabling it touches only those.
    std::vector<Held> _held;

    static std::map<Key, Affected> _globalAffectedTargets;
};

}  // namespace vexa
