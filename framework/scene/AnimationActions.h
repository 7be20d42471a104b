// Authored event lists that animation events raise by index, so a clip can call into the scene.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/reflect/EventList.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class AnimationActions : public engine::Component {
public:
    // Raises the list at index i; an index outside the lists does nothing.
    void CallEvent(int i);

    static void Reflect(engine::TypeBuilder<AnimationActions>& t);

    std::vector<engine::EventList> actions;
};

}  // namespace vexa
