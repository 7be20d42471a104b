// The level's player, which the stat upgrades raise; a missing one is reported (once) instead of being dereferenced.
#pragma once

namespace engine {
class Object;
}

namespace vexa {

class Player;

class LevelPlayer {
public:
    static Player* Get(const engine::Object* context);
};

}  // namespace vexa
