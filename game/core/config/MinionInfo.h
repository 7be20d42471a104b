// `MinionInfo`: one minion type's portrait, display name and the squad power each level above the first adds.
#pragma once

#include <string>

#include "engine/core/DataAsset.h"
#include "game/core/config/SpriteRef.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class MinionInfo : public engine::DataAsset {
public:
    const SpriteRef& Portrait() const { return _portrait; }
    const std::string& Name() const { return _name; }
    int SquadPowerIncreasePerLevel() const { return _squadPowerIncreasePerLevel; }

    static void Reflect(engine::TypeBuilder<MinionInfo>& t);

private:
    SpriteRef _portrait;
    std::string _name;
    int _squadPowerIncreasePerLevel = 0;
};

}  // namespace vexa
