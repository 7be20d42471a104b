// A trigger volume made from code whose enter, stay and exit callbacks hear only colliders on the layers of its
// mask.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class Collider;
}

namespace vexa {

class WorldTrigger : public engine::Component {
public:
    using Callback = std::function<void()>;

    // A new object "WorldTrigger" at `position` with a trigger box of `size`, or a trigger sphere of `radius`.
    static WorldTrigger* CreateBox(const engine::Vector3& position, const engine::Vector3& size);
    static WorldTrigger* CreateSphere(const engine::Vector3& position, float radius);

    void Setup(engine::LayerMask mask, Callback onEnter, Callback onStay, Callback onExit);
    void Clear();
    bool IsInLayermask(const engine::Collider& collider) const;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::LayerMask mask() const { return _mask; }
    static void Reflect(engine::TypeBuilder<WorldTrigger>& t);

private:
    static void Run(Callback callback);

    Callback _onEnter = [] {};
    Callback _onStay = [] {};
    Callback _onExit = [] {};
    engine::LayerMask _mask{1};  // layer 0 only
};

}  // namespace vexa
