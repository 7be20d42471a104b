/*
 * Switches the mixer into its cinematic state on enable and out of it on disable, each with its
 * own switch time, and turns its own object off in Start.
 */
#include "audio/Components/CinematicAudioStateActivation.h"

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/Core/IAudioMixerControl.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void CinematicAudioStateActivation::OnEnable() {
    if (IAudioMixerControl* mixer = Audio::CurrentMixerControl()) mixer->CinematicStart(timeToSwitchToCinematicMode);
}

void CinematicAudioStateActivation::OnDisable() {
    if (IAudioMixerControl* mixer = Audio::CurrentMixerControl()) mixer->CinematicEnd(timeToSwitchFromCinematicMode);
}

void CinematicAudioStateActivation::Start() {
    // Start runs once, so only the first activation is cut short; later ones last until the object
    // is switched off. Deactivating here also runs OnDisable, which balances the CinematicStart
    // that the first OnEnable has already sent.
    if (sceneObject().activeInHierarchy()) sceneObject().SetActive(false);
}

void CinematicAudioStateActivation::Reflect(engine::TypeBuilder<CinematicAudioStateActivation>& t) {
    t.Field("timeToSwitchToCinematicMode", &CinematicAudioStateActivation::timeToSwitchToCinematicMode)
        .Field("timeToSwitchFromCinematicMode", &CinematicAudioStateActivation::timeToSwitchFromCinematicMode);
}

namespace {
const engine::TypeRegistrar<CinematicAudioStateActivation> registrar("CinematicAudioStateActivation");
}  // namespace

}  // namespace vexa
