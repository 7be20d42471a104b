// `ObjectLockerBySquadPower`: a gate that opens once the player's squad power reaches `_squadPower`.
#pragma once

#include "engine/reflect/TypeBuilderFwd.h"
#include "game/progression/world/ObjectLockerByPlayerStat.h"

namespace vexa {

class ObjectLockerBySquadPower : public ObjectLockerByPlayerStat {
public:
    static void Reflect(engine::TypeBuilder<ObjectLockerBySquadPower>& t);

protected:
    int StatValue() const override;
    int Threshold() const override { return _squadPower; }
    engine::Event<>& StatEvent() const override;

private:
    int _squadPower = 0;
};

}  // namespace vexa
