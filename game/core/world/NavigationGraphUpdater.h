// Asks for the navigation graphs to be read again over an authored box around its object whenever it is switched
// on or off.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class NavigationGraphUpdater : public engine::Component {
public:
    void OnEnable() override { UpdateGraph(); }
    void OnDisable() override { UpdateGraph(); }

    static void Reflect(engine::TypeBuilder<NavigationGraphUpdater>& t);

private:
    void UpdateGraph();

    // Centre relative to the object's position.
    engine::Bounds _bounds;
};

}  // namespace vexa
