// `MinionFacts`: the encyclopaedia entry of one minion type: name, size, description, models, favourites and fun
// facts. Models are held as object templates until their component types exist.
#pragma once

#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Ref.h"
#include "game/core/config/SpriteRef.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class MinionFacts {
public:
    const std::string& MinionName() const { return _minionName; }
    int MinionWeight() const { return _minionWeight; }
    int MinionLength() const { return _minionLength; }
    const std::string& MinionDescription() const { return _minionDescription; }
    engine::Template* MinionVisual() const { return _minionVisual.Get(); }
    engine::Template* MinionEgg() const { return _minionEgg.Get(); }
    const SpriteRef& FavoriteFood() const { return _favoriteFood; }
    const SpriteRef& FavoriteGhoul() const { return _favoriteGhoul; }
    const std::vector<std::string>& FunFacts() const { return _funFacts; }

    bool operator==(const MinionFacts&) const = default;
    static void Reflect(engine::TypeBuilder<MinionFacts>& t);

private:
    std::string _minionName;
    int _minionWeight = 0;
    int _minionLength = 0;
    std::string _minionDescription;
    engine::Ref<engine::Template> _minionVisual;
    engine::Ref<engine::Template> _minionEgg;
    SpriteRef _favoriteFood;
    SpriteRef _favoriteGhoul;
    std::vector<std::string> _funFacts;
};

}  // namespace vexa
