// The area detection: every so often (game time, on physics steps) finds the marked area the followed point is in
// and switches the place's ambient layers, reverb, music, ambience bed and transition sounds to its preset.
#pragma once

#include <array>
#include <cstdint>

#include "audio/Modules/Core/DynamicAudioModuleBase.h"
#include "audio/Modules/Core/MarkerCache.h"
#include "audio/Modules/Core/OverlapDetector.h"
#include "audio/Modules/DynamicAmbience/AmbientAreaId.h"
#include "audio/Modules/DynamicAmbience/IDynamicAmbience.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class AudioReverbZone;
class Collider;
}  // namespace engine

namespace vexa {

class AmbientAreaSoundData;
class AmbientSoundPreset;
class AmbientTriggerType;

class DynamicAmbience : public DynamicAudioModuleBase, public IDynamicAmbience {
public:
    // Capacity of the probe's result array. When more colliders touch the probe, the nearest is
    // chosen among the ten that were reported.
    static constexpr int kMaxOverlaps = 10;

    DynamicAmbience();
    ~DynamicAmbience() override;

    engine::LayerMask _areaLayerMask;
    // Supplies both the default area type and the preset of each type. When empty, the default is
    // null and no preset change can happen.
    engine::Ref<AmbientAreaSoundData> _ambientAreaSoundData;
    // Seconds of game time between checks. At 0 or below, each physics step checks.
    float checkInterval = 0.5f;
    OverlapShape overlapShape = OverlapShape::Sphere;
    float overlapRadius = 1.0f;
    // Used with the capsule shape. The defaults put the end spheres at 3 / 2 − 1 = 0.5 above and
    // below the position.
    float capsuleHeight = 3.0f;
    bool showGizmos = true;
    engine::Color gizmoColor{0.0f, 1.0f, 0.0f, 0.3f};

    // The module base's own functions do not implement the interface's pure virtual ones, so
    // without these two overrides the class would stay abstract. The qualified calls reach the
    // base and avoid recursion.
    engine::Transform* ParentTransform() const override { return DynamicAudioModuleBase::ParentTransform(); }
    void SetParentTransform(engine::Transform* parent) override { DynamicAudioModuleBase::SetParentTransform(parent); }
    bool ReverbEnabled() const override { return reverbEnabled; }
    void SetReverbEnabled(bool enabled) override;

    void Init() override;
    void FixedUpdate() override;
    // One area check now, as the polling runs it.
    void CheckArea();

    AmbientTriggerType* currentAreaType() const;
    AmbientSoundPreset* currentPreset() const;
    engine::AudioReverbZone* reverbZone() const;

    static void Reflect(engine::TypeBuilder<DynamicAmbience>& t);

protected:
    const char* ModuleName() const override { return "DynamicAmbience"; }

private:
    bool MixerBusy() const;
    AmbientTriggerType* Resolve(engine::Collider* collider);
    void SetAreaType(AmbientTriggerType* type);
    void ChangePresetFor(AmbientTriggerType* type);
    void ApplyReverb(const AmbientSoundPreset& preset);
    void PlayFollowing(const AmbientSoundPreset& preset, bool transitionIn);

    bool reverbEnabled = true;
    // Scratch space for one check: only the entries up to the returned count are current, and the
    // raw pointers must not be used after that check.
    std::array<engine::Collider*, kMaxOverlaps> overlapResults{};
    double nextCheckTime = 0.0;
    MarkerCache<AmbientAreaId> areaIdCache;
    // Null until the first preset change made while reverb is enabled.
    engine::Ref<engine::AudioReverbZone> _reverbZone;
    engine::Ref<AmbientSoundPreset> _initialPreset;
    // Keeps the last preset found, so it can belong to an earlier area when the type below has
    // none of its own.
    engine::Ref<AmbientSoundPreset> _currentAmbPreset;
    // Starts null, so a null default type causes no change at first.
    engine::Ref<AmbientTriggerType> _currentAmbientAreaType;
};

}  // namespace vexa
