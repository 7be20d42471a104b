/*
 * Each listener adds itself to a shared list when constructed and removes itself when destroyed,
 * so the list holds no dangling pointers. Active scans it afresh on each call, so enabling an
 * older listener takes over at once.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <vector>

#include "engine/reflect/TypeRegistrar.h"

namespace engine {
namespace {

std::vector<AudioListener*>& Listeners() {
    static std::vector<AudioListener*> listeners;
    return listeners;
}

}  // namespace

AudioListener::AudioListener() {
    Listeners().push_back(this);
}

AudioListener::~AudioListener() {
    std::erase(Listeners(), this);
}

AudioListener* AudioListener::Active() {
    for (AudioListener* l : Listeners()) {
        if (l->isActiveAndEnabled()) return l;
    }
    return nullptr;
}

void AudioListener::Reflect(TypeBuilder<AudioListener>&) {}

namespace {
const TypeRegistrar<AudioListener> registrar("AudioListener");
}

}  // namespace engine
