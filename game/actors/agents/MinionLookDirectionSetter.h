// `MinionLookDirectionSetter`: a spot in the scene that turns an idle minion of one type, standing near it, toward
// the way the spot faced when it was made; so a waiting minion looks out over its post instead of where it stopped.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/core/types/AgentType.h"

namespace vexa {

class Minion;

class MinionLookDirectionSetter : public engine::Component {
public:
    Minion* TrackedMinion() const { return _minion.Get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Reflect(engine::TypeBuilder<MinionLookDirectionSetter>& t);

private:
    void OnMinionCreated(Minion& minion);

    float _rotationSpeedRadians = 1.0f;
    float _triggerDistance = 1.0f;
    vexa::AgentType _minionType = vexa::AgentType::Undefined;
    float _triggerDistanceSqr = 1.0f;
    engine::Vector3 _targetDirection{0.0f, 0.0f, 1.0f};
    // Reads null once the minion is destroyed; the next one made of the type is tracked then.
    engine::Ref<Minion> _minion;
};

}  // namespace vexa
