// A named state of the sectioned music; tracks name the states they sound in by id.
#pragma once

#include <string>

#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa::music {

class State {
public:
    std::string name;
    std::string id;

    static void Reflect(engine::TypeBuilder<State>& t);
};

}  // namespace vexa::music
