// Asks for the navigation graphs to be read again over its object's collider whenever it is switched on or off,
// so the ground and obstacles it brings or takes away reach the path search.
#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class GraphUpdateCollider : public engine::Component {
public:
    void OnEnable() override { UpdateGraph(); }
    void OnDisable() override { UpdateGraph(); }

    static void Reflect(engine::TypeBuilder<GraphUpdateCollider>& t);

private:
    void UpdateGraph();
};

}  // namespace vexa
