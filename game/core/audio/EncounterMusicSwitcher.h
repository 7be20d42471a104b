// Scene events of an encounter switch the music: the raid bosses' themes and the farm's.
#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class EncounterMusicSwitcher : public engine::Component {
public:
    void ToRaid01BossMusic();
    void ToRaid02BossMusic();
    void ToFarmMusic();

    static void Reflect(engine::TypeBuilder<EncounterMusicSwitcher>& t);
};

}  // namespace vexa
