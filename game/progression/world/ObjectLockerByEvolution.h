// `ObjectLockerByEvolution`: a gate that opens once the player's evolution reaches `_evolution`.
#pragma once

#include "engine/reflect/TypeBuilderFwd.h"
#include "game/progression/world/ObjectLockerByPlayerStat.h"

namespace vexa {

class ObjectLockerByEvolution : public ObjectLockerByPlayerStat {
public:
    static void Reflect(engine::TypeBuilder<ObjectLockerByEvolution>& t);

protected:
    int StatValue() const override;
    int Threshold() const override { return _evolution; }
    engine::Event<>& StatEvent() const override;

private:
    int _evolution = 0;
};

}  // namespace vexa
