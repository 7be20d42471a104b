// The interface's sounds: the default show and hide sounds of panels, pop-ups and popovers, button presses, and a
// counted muffle of game sound and music that holds while any muffling screen is open.
#pragma once

#include <string>

#include "engine/core/DataAsset.h"
#include "framework/ui/IAudioProvider.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class UiSoundsProviderForT1 : public engine::DataAsset, public IAudioProvider {
public:
    static constexpr const char* kSoundsMuffleParameter = "SoundsMuffle";
    static constexpr const char* kMusicMuffleParameter = "MusicMuffle";

    void Init() override;
    void PlayDefaultPopupShow() override;
    void PlayDefaultPopupHide() override;
    void PlayDefaultPanelShow() override;
    void PlayDefaultPanelHide() override;
    void PlayDefaultPopoverShow() override;
    void PlayDefaultPopoverHide() override;
    // Buttons play their own press and release sounds instead.
    void PlayDefaultClickSound() override {}
    void PlayClickDown() override;
    void PlayClickUp() override;
    void ToggleMuffle(bool on) override;

    int mufflers() const { return _mufflers; }

    static void Reflect(engine::TypeBuilder<UiSoundsProviderForT1>& t);

private:
    // A sound the sound set lacks is skipped silently: the set is content, and a gap in it is no fault of the caller.
    static void PlaySound(const std::string& sound);
    void SetMuffle(bool on);

    float _soundMuffleOn = 1500.0f;
    float _soundMuffleOff = 22000.0f;
    float _musicMuffleOn = 1500.0f;
    float _musicMuffleOff = 22000.0f;
    float _muffleFadeDuration = 1.0f;
    int _mufflers = 0;
};

}  // namespace vexa
