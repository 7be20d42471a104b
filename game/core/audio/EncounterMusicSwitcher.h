// Scene events of an encounter switch the music: the raid bosses' themes and the farm's, and the raid's sectioned
// music between its exploring and its fighting sections.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa::music {
class DynamicMusicSystem;
}

namespace vexa {

class EncounterMusicSwitcher : public engine::Component {
public:
    void ToRaid01BossMusic();
    void ToRaid02BossMusic();
    void ToFarmMusic();
    // The sectioned music's object is woken first when it waits switched off (it starts on its first section as it
    // wakes); the queued section sounds at the next boundary.
    void ToFightSection();
    void ToExploreSection();

    static void Reflect(engine::TypeBuilder<EncounterMusicSwitcher>& t);

private:
    void QueueSection(const char* section);

    engine::Ref<music::DynamicMusicSystem> _sectionedMusic;
};

}  // namespace vexa
