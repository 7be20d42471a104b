// One named stretch of a music clip, by sample positions: a lead-in (intro to start), the main part (start to end)
// and a tail (end to stop), with the durations playback reads.
#pragma once

#include <cstdint>
#include <string>

#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa::music {

class Section {
public:
    Section() = default;
    explicit Section(std::string sectionName) : name(std::move(sectionName)) {}

    std::string name;
    std::int32_t intro = -1;  // -1: unset
    std::int32_t start = -1;
    std::int32_t end = -1;
    std::int32_t stop = -1;
    double introDuration = 0.0;
    double mainDuration = 0.0;
    double outroDuration = 0.0;
    std::string linkedSection;  // what follows when nothing is queued; empty: the section repeats

    void CalculateDurations(std::uint32_t sampleRate);

    static void Reflect(engine::TypeBuilder<Section>& t);
};

}  // namespace vexa::music
