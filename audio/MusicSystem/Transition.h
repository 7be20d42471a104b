// A stinger of a music clip played across a section boundary: its lead-in (intro to end) ends on the boundary and
// its tail (end to stop) rings over the new section.
#pragma once

#include <cstdint>
#include <string>

#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa::music {

class Transition {
public:
    Transition() = default;
    explicit Transition(std::string transitionName) : name(std::move(transitionName)) {}

    std::string name;
    std::int32_t intro = -1;  // -1: unset
    std::int32_t end = -1;
    std::int32_t stop = -1;
    double introDuration = 0.0;
    double outroDuration = 0.0;

    bool IsValid() const { return intro >= 0 && end >= 0 && stop >= 0 && !name.empty(); }
    void CalculateDurations(std::uint32_t sampleRate);

    static void Reflect(engine::TypeBuilder<Transition>& t);
};

}  // namespace vexa::music
