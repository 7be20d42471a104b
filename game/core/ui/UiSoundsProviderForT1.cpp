/*
 * Turns interface events into named sounds from the current sound set, and muffle requests into
 * fades on the current mixer. Requests are counted, and only a change between none and some
 * reaches the mixer, where sound and music fade over the same duration. The sound set and the
 * mixer are fetched anew on each use and never cached here.
 */
#include "game/core/ui/UiSoundsProviderForT1.h"

#include <algorithm>

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/Core/IAudioMixerControl.h"
#include "audio/Modules/Core/Sounds.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

// Sends the unmuffled values itself, because ToggleMuffle(false) would not reach the mixer with
// the count already at 0.
void UiSoundsProviderForT1::Init() {
    _mufflers = 0;
    SetMuffle(false);
}

void UiSoundsProviderForT1::PlayDefaultPopupShow() {
    PlaySound("PopupShow");
}
void UiSoundsProviderForT1::PlayDefaultPopupHide() {
    PlaySound("PopupHide");
}
void UiSoundsProviderForT1::PlayDefaultPanelShow() {
    PlaySound("UiPanelAppear");
}
void UiSoundsProviderForT1::PlayDefaultPanelHide() {
    PlaySound("UiPanelDisappear");
}
void UiSoundsProviderForT1::PlayDefaultPopoverShow() {
    PlaySound("PopoverShow");
}
void UiSoundsProviderForT1::PlayDefaultPopoverHide() {
    PlaySound("PopoverHide");
}
void UiSoundsProviderForT1::PlayClickDown() {
    PlaySound("ClickDown");
}
void UiSoundsProviderForT1::PlayClickUp() {
    PlaySound("ClickUp");
}

void UiSoundsProviderForT1::ToggleMuffle(bool on) {
    const int before = _mufflers;
    // Never below 0: a stray hide would otherwise leave the next muffling screen unable to muffle.
    _mufflers = on ? _mufflers + 1 : std::max(0, _mufflers - 1);
    // Acts only on the edges. With two muffling screens, opening goes 0 to 1 (muffle) and 1 to 2
    // (nothing); closing goes 2 to 1 (nothing) and 1 to 0 (restore).
    if (before == 0 && _mufflers > 0) {
        SetMuffle(true);
    } else if (before > 0 && _mufflers == 0) {
        SetMuffle(false);
    }
}

void UiSoundsProviderForT1::PlaySound(const std::string& sound) {
    const Sounds* sounds = Audio::CurrentSounds();
    // With no current sound set the request is dropped, just like a name the set lacks.
    if (sounds != nullptr && sounds->GetSoundDictionary().contains(sound)) sounds->Play2D(sound);
}

void UiSoundsProviderForT1::SetMuffle(bool on) {
    IAudioMixerControl* mixer = Audio::CurrentMixerControl();
    if (mixer == nullptr) return;
    mixer->AdjustAnyMixerParam(kSoundsMuffleParameter, on ? _soundMuffleOn : _soundMuffleOff, "", "",
                               _muffleFadeDuration);
    mixer->AdjustAnyMixerParam(kMusicMuffleParameter, on ? _musicMuffleOn : _musicMuffleOff, "", "",
                               _muffleFadeDuration);
}

void UiSoundsProviderForT1::Reflect(engine::TypeBuilder<UiSoundsProviderForT1>& t) {
    t.Field("_soundMuffleOn", &UiSoundsProviderForT1::_soundMuffleOn)
        .Field("_soundMuffleOff", &UiSoundsProviderForT1::_soundMuffleOff)
        .Field("_musicMuffleOn", &UiSoundsProviderForT1::_musicMuffleOn)
        .Field("_musicMuffleOff", &UiSoundsProviderForT1::_musicMuffleOff)
        .Field("_muffleFadeDuration", &UiSoundsProviderForT1::_muffleFadeDuration);
}

namespace {
const engine::TypeRegistrar<UiSoundsProviderForT1> registrar("UiSoundsProviderForT1");
}

}  // namespace vexa
