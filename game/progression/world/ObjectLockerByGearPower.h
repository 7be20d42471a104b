// `ObjectLockerByGearPower`: a gate that opens once the player's gear power reaches `_gearPower`.
#pragma once

#include "engine/reflect/TypeBuilderFwd.h"
#include "game/progression/world/ObjectLockerByPlayerStat.h"

namespace vexa {

class ObjectLockerByGearPower : public ObjectLockerByPlayerStat {
public:
    static void Reflect(engine::TypeBuilder<ObjectLockerByGearPower>& t);

protected:
    int StatValue() const override;
    int Threshold() const override { return _gearPower; }
    engine::Event<>& StatEvent() const override;

private:
    int _gearPower = 0;
};

}  // namespace vexa
