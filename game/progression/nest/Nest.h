// `Nest`: the base building that produces the squad. It levels up when the nest upgrade is claimed, handing out the
// rewards of the level it leaves.
#pragma once

#include "engine/core/SceneObject.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class Nest : public engine::Component {
public:
    // The saved nest level (0 in a new save).
    static int Level();
    // Claims the rewards of the current level, stores level + 1 beside them in one flush, then tells the game.
    static void LevelUp();

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::TypeBuilder<Nest>& t);

private:
    void OnLevelUpRequested() { LevelUp(); }
};

}  // namespace vexa
