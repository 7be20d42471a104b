// `AttackGetter`: how an agent chooses its next attack from the tree's running attack index.
#pragma once

#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class AttackData;

class AttackGetter {
public:
    virtual ~AttackGetter() = default;
    // Null when there is nothing to choose from.
    virtual AttackData* GetAttack(int attackIndex) = 0;

    static void Reflect(engine::TypeBuilder<AttackGetter>& t);
};

}  // namespace vexa
