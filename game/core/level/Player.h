// The player character as the layers below the actors see it: a component, so that whoever keeps it across frames
// holds it as a Ref that reads null once it is destroyed. Its behaviour comes with the actors.
#pragma once

#include "engine/core/Component.h"

namespace vexa {

class Player : public engine::Component {};

}  // namespace vexa
