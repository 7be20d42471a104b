/*
 * Ties the settings of a grid graph to text names for reflection, and registers the type through a
 * file-local object built during static initialisation.
 */
#include "engine/nav/GridGraphSettings.h"

#include "engine/reflect/TypeRegistrar.h"

namespace engine {

void GridGraphSettings::Reflect(TypeBuilder<GridGraphSettings>& t) {
    // The names are string literals apart from the member pointers, so renaming a member in C++
    // leaves its reflected name as it was.
    t.Field("name", &GridGraphSettings::name)
        .Field("center", &GridGraphSettings::center)
        .Field("nodeSize", &GridGraphSettings::nodeSize)
        .Field("width", &GridGraphSettings::width)
        .Field("depth", &GridGraphSettings::depth)
        .Field("minHeight", &GridGraphSettings::minHeight)
        .Field("maxHeight", &GridGraphSettings::maxHeight)
        .Field("groundMask", &GridGraphSettings::groundMask)
        .Field("obstacleMask", &GridGraphSettings::obstacleMask)
        .Field("collisionDiameter", &GridGraphSettings::collisionDiameter)
        .Field("collisionHeight", &GridGraphSettings::collisionHeight)
        .Field("clearance", &GridGraphSettings::clearance);
}

namespace {
const TypeRegistrar<GridGraphSettings> registrar("GridGraphSettings");
}

}  // namespace engine
