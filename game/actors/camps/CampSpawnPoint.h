// A place a hunt level offers for a camp; its sphere is the room the camp takes. A destroyed camp's point rests for a
// while before a camp may stand there again.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class Camera;
class SphereCollider;
}  // namespace engine

namespace vexa {

class CampSpawnPoint : public engine::Component {
public:
    void SetNextAvailableTime();
    bool IsCampAvailableForSpawn() const;
    // Whether the sphere's bounds touch the camera's view; also kept as the last answer.
    bool IsVisible(const engine::Camera& cam);
    bool previouslyVisible() const { return _previouslyVisible; }

    static void Reflect(engine::TypeBuilder<CampSpawnPoint>& t);

private:
    engine::Ref<engine::SphereCollider> _collider;
    float _nextAvailabilityTime = 0.0f;
    bool _previouslyVisible = false;
};

}  // namespace vexa
