// Something whose look is chosen by an index (a building's or the nest's level), with the event that moves it.
#pragma once

#include "engine/core/Event.h"

namespace vexa {

class IVisualIndexProvider {
public:
    virtual ~IVisualIndexProvider() = default;
    virtual engine::Event<int>& VisualIndexChanged() = 0;
    virtual int VisualIndex() const = 0;
};

}  // namespace vexa
