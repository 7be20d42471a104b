// `MinionSave`: one minion type's level in the base record: 0 locked, 1 or more unlocked at that level.
#pragma once

#include "game/core/save/GameProgressMark.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class MinionSave {
public:
    MinionSave() = default;
    explicit MinionSave(int level) : _level(level) {}

    int Level() const { return _level; }
    void SetLevel(int level) {
        _level = level;
        GameProgressMark::Set();
    }

    bool operator==(const MinionSave&) const = default;
    static void Reflect(engine::TypeBuilder<MinionSave>& t);

private:
    int _level = 0;
    GameProgressMark _mark;
};

}  // namespace vexa
