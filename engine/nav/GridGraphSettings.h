// How a named grid graph is laid out and scanned, as content authors it.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {

template <class T>
class TypeBuilder;

struct GridGraphSettings {
    std::string name = "Grid Graph";
    Vector3 center{0.0f};
    float nodeSize = 1.0f;
    int width = 10;  // nodes along x
    int depth = 10;  // nodes along z
    // Ground is looked for from center.y + maxHeight down to center.y + minHeight.
    float minHeight = -10.0f;
    float maxHeight = 10.0f;
    LayerMask groundMask{-1};
    LayerMask obstacleMask{0};
    // The obstacle box of a node: this fraction of the node size across, collisionHeight tall, starting clearance
    // above the ground so the ground itself is never an obstacle.
    float collisionDiameter = 1.0f;
    float collisionHeight = 2.0f;
    float clearance = 0.1f;

    static void Reflect(TypeBuilder<GridGraphSettings>& t);
};

}  // namespace engine
