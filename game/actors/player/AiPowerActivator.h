// `AiPowerActivator`: authored reactions (objects switched, effects played) to each of the player's AI powers being
// switched on and off.
#pragma once

#include <map>

#include "engine/core/Component.h"
#include "engine/reflect/EventList.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/core/types/AiPowerType.h"

namespace vexa {

class Player;

class AiPowerActivator : public engine::Component {
public:
    struct Events {
        engine::EventList onActivate;
        engine::EventList onDeactivate;

        static void Reflect(engine::TypeBuilder<Events>& t);
    };

    // Switches off every type it knows.
    virtual void DeactivateAll();
    // A type it does not know does nothing.
    virtual void Toggle(AiPowerType type, bool on);

    static void Reflect(engine::TypeBuilder<AiPowerActivator>& t);

private:
    std::map<AiPowerType, Events> _aiPowerEvents;
};

}  // namespace vexa
