// A text that stands in the world rather than on a canvas (floating labels, tickers); its bounds are in world
// units. It does not catch the pointer unless asked to.
#pragma once

#include "engine/ui/Text.h"

namespace engine {

template <class T>
class TypeBuilder;

class WorldText : public Text {
public:
    WorldText() { SetRaycastTarget(false); }

    // World-space box around the visible characters.
    Bounds bounds() const;

    static void Reflect(TypeBuilder<WorldText>& t);
};

}  // namespace engine
