// The small shared vocabulary of the behaviour-tree runtime: what a node answers and the kinds of value a variable
// holds.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Object;
}

namespace engine::bt {

enum class TaskStatus : std::uint8_t { Success, Failure, Running };

const char* NameOf(TaskStatus status);

// How a variable stores its value; several types share a kind (every object type is Object).
enum class ValueKind : std::uint8_t { Float, Int, Bool, String, Vector3, LayerMask, FloatList, Object };

// A variable type as tree files name it ("Float", "Transform", or one the game registers).
struct VariableType {
    std::string name;
    ValueKind kind = ValueKind::Float;
    // For object types: whether an object may be held (null is always allowed). Empty accepts any object.
    std::function<bool(const Object&)> accepts;
};

}  // namespace engine::bt
