// Which building stands for a building type, as the building manager answers it. The manager lives above the
// toolbox, so it registers itself here while it runs.
#pragma once

#include "game/core/types/BuildingType.h"

namespace engine {
class Component;
}

namespace vexa {

class IBuildingProvider {
public:
    virtual ~IBuildingProvider() = default;
    // The building registered for the type, or none.
    virtual engine::Component* GetBuilding(BuildingType type) const = 0;

    // The running manager, or none; it clears itself when it goes.
    static IBuildingProvider* Instance() { return _current; }
    static void SetCurrent(IBuildingProvider* provider) { _current = provider; }

private:
    static IBuildingProvider* _current;
};

}  // namespace vexa
