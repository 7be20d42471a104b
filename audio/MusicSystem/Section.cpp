/*
 * Turns a section's sample positions into the durations that scheduling reads, and registers the
 * type for reflection.
 */
#include "audio/MusicSystem/Section.h"

#include "engine/reflect/TypeRegistrar.h"

namespace vexa::music {

// Needs a nonzero rate and must be repeated after a position changes. At 44100, positions 44100,
// 88200, 441000 and 485100 give 1, 8 and 1 seconds.
void Section::CalculateDurations(std::uint32_t sampleRate) {
    const double rate = sampleRate;
    introDuration = static_cast<double>(start - intro) / rate;
    mainDuration = static_cast<double>(end - start) / rate;
    outroDuration = static_cast<double>(stop - end) / rate;
}

void Section::Reflect(engine::TypeBuilder<Section>& t) {
    t.Field("name", &Section::name)
        .Field("intro", &Section::intro)
        .Field("start", &Section::start)
        .Field("end", &Section::end)
        .Field("stop", &Section::stop)
        .Field("introDuration", &Section::introDuration)
        .Field("mainDuration", &Section::mainDuration)
        .Field("outroDuration", &Section::outroDuration)
        .Field("linkedSection", &Section::linkedSection);
}

namespace {
const engine::TypeRegistrar<Section> registrar("MusicSystem.Section");
}  // namespace

}  // namespace vexa::music
