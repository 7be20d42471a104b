/*
 * Starts a muffle on enable and lifts it on disable, passing itself as the owner both times so
 * that the mixer can match the two calls.
 */
#include "audio/Components/Muffle.h"

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/Core/IAudioMixerControl.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {
void Muffle::OnEnable() {
    IAudioMixerControl* mixer = Audio::CurrentMixerControl();
    if (mixer == nullptr) return;
    if (muffleOnlyMusic) {
        mixer->MuffleMusic(freq, this, 1.0f);
    } else {
        mixer->MuffleAll(freq, this, 1.0f);
    }
}

void Muffle::OnDisable() {
    IAudioMixerControl* mixer = Audio::CurrentMixerControl();
    if (mixer == nullptr) return;
    // The flag is read again here to pick the undoing call, so it must keep its value while the
    // component is enabled; otherwise the other kind of muffle would be lifted.
    if (muffleOnlyMusic) {
        mixer->UnMuffleMusic(this, 1.0f);
    } else {
        mixer->UnMuffleAll(this, 1.0f);
    }
}

void Muffle::Reflect(engine::TypeBuilder<Muffle>& t) {
    t.Field("freq", &Muffle::freq).Field("muffleOnlyMusic", &Muffle::muffleOnlyMusic);
}

namespace {
const engine::TypeRegistrar<Muffle> registrar("Muffle");
}

}  // namespace vexa
