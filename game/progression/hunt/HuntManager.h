// The level's manager of hunts. For now only what the level asks of it: the hunt level the player is in, none
// while no hunt runs.
#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class ISpawnPointProvider;

class HuntManager : public engine::Component {
public:
    ISpawnPointProvider* ActiveHuntLevel() const { return nullptr; }

    static void Reflect(engine::TypeBuilder<HuntManager>& t);
};

}  // namespace vexa
