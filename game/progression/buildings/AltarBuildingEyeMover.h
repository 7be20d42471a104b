// The AI altar's eye: while the player is inside the altar's trigger it slides sideways toward the player, within a
// limit; otherwise it drifts back to the middle.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {
class Collider;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace vexa {

class AltarBuildingEyeMover : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Update() override;
    static void Reflect(engine::TypeBuilder<AltarBuildingEyeMover>& t);

private:
    engine::Ref<engine::Transform> _altarEye;
    float _eyeMoveSpeed = 2.0f;
    float _moveThreshold = 0.0f;
    engine::Ref<engine::Transform> _playerTransform;
};

}  // namespace vexa
