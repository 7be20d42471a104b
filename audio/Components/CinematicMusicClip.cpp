/*
 * Hands its clip and volume to the music player on each enable; there is no matching call on
 * disable, so switching the object off does not stop the music from here.
 */
#include "audio/Components/CinematicMusicClip.h"

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/Players/IMusicPlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

// Defined here, where AudioClip.h is included, because the header only forward-declares the clip
// type its reference holds.
CinematicMusicClip::CinematicMusicClip() = default;
CinematicMusicClip::~CinematicMusicClip() = default;

void CinematicMusicClip::OnEnable() {
    if (Audio* audio = Audio::Instance())
        if (IMusicPlayer* music = audio->MusicPlayer()) music->PlayCinematicMusic(clip.Get(), vol);
}

void CinematicMusicClip::Reflect(engine::TypeBuilder<CinematicMusicClip>& t) {
    t.Field("clip", &CinematicMusicClip::clip).Field("vol", &CinematicMusicClip::vol);
}

namespace {
const engine::TypeRegistrar<CinematicMusicClip> registrar("CinematicMusicClip");
}  // namespace

}  // namespace vexa
