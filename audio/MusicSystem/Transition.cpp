/*
 * Computes a transition's lead-in and tail lengths, which place it around a boundary, and
 * registers the type.
 */
#include "audio/MusicSystem/Transition.h"

#include "engine/reflect/TypeRegistrar.h"

namespace vexa::music {

// Needs a nonzero rate. At 48000, intro 0, end 96000 and stop 240000 give a 2 s lead-in and a 3 s
// tail.
void Transition::CalculateDurations(std::uint32_t sampleRate) {
    const double rate = sampleRate;
    introDuration = static_cast<double>(end - intro) / rate;
    outroDuration = static_cast<double>(stop - end) / rate;
}

void Transition::Reflect(engine::TypeBuilder<Transition>& t) {
    t.Field("name", &Transition::name)
        .Field("intro", &Transition::intro)
        .Field("end", &Transition::end)
        .Field("stop", &Transition::stop)
        .Field("introDuration", &Transition::introDuration)
        .Field("outroDuration", &Transition::outroDuration);
}

namespace {
const engine::TypeRegistrar<Transition> registrar("MusicSystem.Transition");
}  // namespace

}  // namespace vexa::music
