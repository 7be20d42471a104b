// `ObjectLockerByBreakPower`: a gate that opens once the player's break power reaches `_breakPower`.
#pragma once

#include "engine/reflect/TypeBuilderFwd.h"
#include "game/progression/world/ObjectLockerByPlayerStat.h"

namespace vexa {

class ObjectLockerByBreakPower : public ObjectLockerByPlayerStat {
public:
    static void Reflect(engine::TypeBuilder<ObjectLockerByBreakPower>& t);

protected:
    int StatValue() const override;
    int Threshold() const override { return _breakPower; }
    engine::Event<>& StatEvent() const override;

private:
    int _breakPower = 0;
};

}  // namespace vexa
