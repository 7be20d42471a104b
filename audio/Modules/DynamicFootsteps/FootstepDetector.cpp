/*
 * Finds the kind of ground at a point and keeps the matching footstep sound ready. A check probes
 * for touching colliders and falls back to a downward ray; the collider's marker gives a ground
 * type, and a change of type looks up a new sound. Playing only reads the stored sound, so it
 * costs no physics query.
 */
#include "audio/Modules/DynamicFootsteps/FootstepDetector.h"

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/Core/RaycastUtils.h"
#include "audio/Scriptables/FootstepSoundsData.h"
#include "audio/Scriptables/FootstepTriggerType.h"
#include "audio/Scriptables/IAudioPlayback.h"
#include "audio/Scriptables/SoundEffect.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"

namespace vexa {

FootstepDetector::FootstepDetector() = default;
FootstepDetector::~FootstepDetector() = default;

SoundEffect* FootstepDetector::currentFootstep() const {
    return _currentFootstep.Get();
}

FootstepTriggerType* FootstepDetector::currentTriggerType() const {
    return _currentTriggerType.Get();
}

FootstepTriggerType* FootstepDetector::DefaultType() const {
    const FootstepSoundsData* data = _footstepSoundsData.Get();
    return data != nullptr ? data->DefaultType.Get() : nullptr;
}

void FootstepDetector::StartDetection(const engine::Vector3& position) {
    // Chosen before the check because a check looks up a sound only when the type changes. The
    // current type starts null, so a surface that resolves to null would otherwise leave no sound
    // at all.
    ChooseSoundFor(DefaultType());
    CheckSurface(position);
}

void FootstepDetector::PollDetection(const engine::Vector3& position) {
    if (engine::Time::time() < nextCheckTime) return;
    CheckSurface(position);
    // Starting does not set this deadline, so the first poll checks again at once.
    nextCheckTime = engine::Time::time() + checkInterval;
}

void FootstepDetector::CheckSurface(const engine::Vector3& position) {
    const int count = OverlapDetector::Overlap(overlapShape, position, overlapRadius, capsuleHeight,
                                               _surfaceLayerMask.value, overlapResults);
    if (count > 0) {
        Resolve(OverlapDetector::Nearest(position, overlapResults, count));
        return;
    }
    // Nothing touches the probe: look from two units above to one below.
    const engine::Vector3 up(0.0f, 1.0f, 0.0f);
    engine::RaycastHit hit;
    // For a point at height 5 the ray runs from 7 down to 4, so it can still meet ground whose
    // surface lies somewhat above the point.
    if (RaycastUtils::TryPerformRaycast(position + up * 2.0f, -up, hit, 3.0f, _surfaceLayerMask.value)) {
        Resolve(hit.collider);
    } else {
        SetSurfaceType(DefaultType());
    }
}

void FootstepDetector::Resolve(engine::Collider* collider) {
    // Without a collider there is nothing to judge, so the last surface stays.
    if (collider == nullptr) return;
    const FootstepsSurfaceId* id = surfaceIdCache.Find(collider);
    FootstepTriggerType* type = id != nullptr ? id->triggerType.Get() : nullptr;
    // The default is for colliders without a marker. A marker with an empty type passes null on,
    // which becomes the current type.
    SetSurfaceType(id != nullptr ? type : DefaultType());
}

void FootstepDetector::SetSurfaceType(FootstepTriggerType* type) {
    if (_currentTriggerType.Get() == type) return;
    _currentTriggerType = type;
    ChooseSoundFor(type);
}

void FootstepDetector::ChooseSoundFor(const FootstepTriggerType* type) {
    const FootstepSoundsData* data = _footstepSoundsData.Get();
    SoundEffect* effect = nullptr;
    // If the type has no entry, the previous sound stays and steps are not silenced.
    if (data != nullptr && data->TryGetFootstepSounds(type, effect) && effect != _currentFootstep.Get())
        _currentFootstep = effect;
}

void FootstepDetector::PlayFootstep(engine::Transform* follow) const {
    Audio* audio = Audio::Instance();
    IAudioPlayback* playback = audio != nullptr ? audio->Playback() : nullptr;
    if (playback != nullptr) playback->Play3D(_currentFootstep.Get(), follow);
}

}  // namespace vexa
