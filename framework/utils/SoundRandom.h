// Random draws for what is only heard: clip picks, pitches, delays and ambience waits. They come from the engine's
// effects stream, so playing more or fewer sounds never changes what the game draws.
#pragma once

namespace vexa {

class SoundRandom {
public:
    // An integer in [minInclusive, maxExclusive); `minInclusive` when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A float between the two bounds, both included (either order).
    static float Range(float minInclusive, float maxInclusive);
};

}  // namespace vexa
