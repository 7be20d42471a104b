// The pause registration of AudioSourceHelper, taking (or adding) its object's own audio source when none is set.
#pragma once

#include "audio/Components/AudioSourceHelper.h"

namespace vexa {

class AudioSourcePauseable : public AudioSourceHelper {
public:
    void Awake() override;

    static void Reflect(engine::TypeBuilder<AudioSourcePauseable>& t);
};

}  // namespace vexa
