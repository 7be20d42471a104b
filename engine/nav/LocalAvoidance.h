// The agents' local-avoidance controller. Agents only switch it on and off; steering around each other is left out,
// so it does nothing.
#pragma once

#include "engine/core/Component.h"

namespace engine {

template <class T>
class TypeBuilder;

class LocalAvoidance : public Component {
public:
    static void Reflect(TypeBuilder<LocalAvoidance>& t);
};

}  // namespace engine
