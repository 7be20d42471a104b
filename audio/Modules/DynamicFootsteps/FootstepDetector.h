// The ground detection both footstep detectors share: polls the surface under a point on physics steps and keeps
// the footstep sound of its kind of ground ready for the next step.
#pragma once

#include <array>

#include "audio/Modules/Core/MarkerCache.h"
#include "audio/Modules/Core/OverlapDetector.h"
#include "audio/Modules/DynamicFootsteps/FootstepsSurfaceId.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace vexa {

class FootstepSoundsData;
class FootstepTriggerType;
class SoundEffect;

class FootstepDetector {
public:
    static constexpr int kMaxOverlaps = 10;

    FootstepDetector();
    ~FootstepDetector();

    engine::LayerMask _surfaceLayerMask;
    OverlapShape overlapShape = OverlapShape::Sphere;
    float overlapRadius = 1.0f;
    float capsuleHeight = 3.0f;
    float checkInterval = 0.01f;
    bool showGizmos = true;
    engine::Color gizmoColor{0.0f, 1.0f, 0.0f, 0.3f};
    engine::Ref<FootstepSoundsData> _footstepSoundsData;

    SoundEffect* currentFootstep() const;
    FootstepTriggerType* currentTriggerType() const;

    // The authored fields, for each detector's reflection.
    template <class T>
    static void ReflectDetector(engine::TypeBuilder<T>& t) {
        t.Field("_surfaceLayerMask", &FootstepDetector::_surfaceLayerMask)
            .Field("overlapShape", &FootstepDetector::overlapShape)
            .Field("overlapRadius", &FootstepDetector::overlapRadius)
            .Field("capsuleHeight", &FootstepDetector::capsuleHeight)
            .Field("checkInterval", &FootstepDetector::checkInterval)
            .Field("showGizmos", &FootstepDetector::showGizmos)
            .Field("gizmoColor", &FootstepDetector::gizmoColor)
            .Field("_footstepSoundsData", &FootstepDetector::_footstepSoundsData);
    }

protected:
    // The default ground's sound, then one check.
    void StartDetection(const engine::Vector3& position);
    void PollDetection(const engine::Vector3& position);
    void CheckSurface(const engine::Vector3& position);
    // Plays the current footstep in 3D following `follow`; nothing without one.
    void PlayFootstep(engine::Transform* follow) const;

private:
    void Resolve(engine::Collider* collider);
    void SetSurfaceType(FootstepTriggerType* type);
    void ChooseSoundFor(const FootstepTriggerType* type);
    FootstepTriggerType* DefaultType() const;

    engine::Ref<SoundEffect> _currentFootstep;
    engine::Ref<FootstepTriggerType> _currentTriggerType;
    double nextCheckTime = 0.0;
    MarkerCache<FootstepsSurfaceId> surfaceIdCache;
    std::array<engine::Collider*, kMaxOverlaps> overlapResults{};
};

}  // namespace vexa
