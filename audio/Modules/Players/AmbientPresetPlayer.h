// The ambient one-shot layers of the current preset: each layer plays one of its effects in 2D at random waits of
// game time. The preset follows the loaded scene, then the area the listener is in.
#pragma once

#include <string>
#include <vector>

#include "audio/Modules/Core/AudioModuleBase.h"
#include "audio/Modules/Players/IAmbientPresetPlayer.h"
#include "audio/Scriptables/SoundLayer.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class AmbientSoundPreset;

class AmbientPresetPlayer : public AudioModuleBase, public IAmbientPresetPlayer {
public:
    using SoundLayer = vexa::SoundLayer;
    struct ScenePresetMapping {
        std::string sceneName;
        engine::Ref<AmbientSoundPreset> preset;
        static void Reflect(engine::TypeBuilder<ScenePresetMapping>& t);
    };

    AmbientPresetPlayer();
    ~AmbientPresetPlayer() override;

    engine::Ref<AmbientSoundPreset> defaultPreset;
    std::vector<ScenePresetMapping> scenePresetMappings;
    std::vector<std::string> exceptionScenes;

    // The old preset's layers fade out over their stop fade; the same preset changes nothing.
    void UpdatePreset(AmbientSoundPreset* preset) override;
    void Init() override;
    AmbientSoundPreset* initialScenePreset() const override;
    void SetInitialScenePreset(AmbientSoundPreset* preset) override;
    AmbientSoundPreset* currentPreset() const;

    void LoadPresetForScene(const std::string& sceneName);
    void Update() override;
    void DestroyModule() override;

    static void Reflect(engine::TypeBuilder<AmbientPresetPlayer>& t);

protected:
    void InitModule() override { Init(); }
    const char* ModuleName() const override { return "AmbientPresetPlayer"; }

private:
    void SetPreset(AmbientSoundPreset* preset);
    void StopLayers(bool smooth);
    void OnSoundVolumeChanged(float volume);

    engine::Ref<AmbientSoundPreset> _initialScenePreset;
    engine::Ref<AmbientSoundPreset> _currentPreset;
    engine::Subscription _sceneLoaded;
    engine::Subscription _soundVolumeChanged;
};

}  // namespace vexa
