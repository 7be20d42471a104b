/*
 * Computes a world-space box for a text and registers the type with the base text's properties.
 */
#include "engine/ui/WorldText.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistrar.h"

namespace engine {

Bounds WorldText::bounds() const {
    const Rect r = textBounds();
    // All four corners are needed, since under rotation any of them can be the outermost.
    const Vector3 corners[4] = {{r.x, r.y, 0.0f},
                                {r.x, r.y + r.height, 0.0f},
                                {r.x + r.width, r.y + r.height, 0.0f},
                                {r.x + r.width, r.y, 0.0f}};
    Bounds b;
    // Starts the box at a real corner, so that a default centre is not taken in.
    b.center = transform().TransformPoint(corners[0]);
    for (const Vector3& c : corners)
        b.Encapsulate(transform().TransformPoint(c));
    return b;
}

void WorldText::Reflect(TypeBuilder<WorldText>& t) {
    t.Base<Text>();
}

namespace {
const TypeRegistrar<WorldText> registrar("WorldText");
}

}  // namespace engine
