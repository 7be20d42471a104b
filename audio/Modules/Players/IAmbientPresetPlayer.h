// What game code asks of the ambient one-shot layers: change the preset that runs, and the scene's own preset.
#pragma once

namespace vexa {

class AmbientSoundPreset;

class IAmbientPresetPlayer {
public:
    virtual ~IAmbientPresetPlayer() = default;
    virtual void UpdatePreset(AmbientSoundPreset* preset) = 0;
    virtual void Init() = 0;
    virtual AmbientSoundPreset* initialScenePreset() const = 0;
    virtual void SetInitialScenePreset(AmbientSoundPreset* preset) = 0;
};

}  // namespace vexa
