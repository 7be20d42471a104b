/*
 * Registers one music layer with reflection. The constructor and destructor are defined here,
 * where the clip and mixer group are complete types, as the header only forward-declares them.
 */
#include "audio/Scriptables/MusicSubState.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

MusicSubState::MusicSubState() = default;
MusicSubState::~MusicSubState() = default;

void MusicSubState::Reflect(engine::TypeBuilder<MusicSubState>& t) {
    t.Field("subStateName", &MusicSubState::subStateName)
        .Field("clip", &MusicSubState::clip)
        .Field("outputGroup", &MusicSubState::outputGroup)
        .Field("volume", &MusicSubState::volume);
}

namespace {
const engine::TypeRegistrar<MusicSubState> registrar("MusicSubState");
}  // namespace

}  // namespace vexa
