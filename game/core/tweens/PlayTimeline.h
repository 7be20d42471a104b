// Lets authored events start the object's timeline.
#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class PlayTimeline : public engine::Component {
public:
    // Plays the object's timeline director when it has one.
    void Play();

    static void Reflect(engine::TypeBuilder<PlayTimeline>& t);
};

}  // namespace vexa
