// The one argument of an invokable method, as authored event lists and animation events carry it.
#pragma once

#include <string>
#include <variant>

#include "engine/core/DataAsset.h"
#include "engine/core/Ref.h"

namespace engine {

enum class ArgumentKind { None, Float, Int, String, Bool, Object, Asset };

struct ObjectArgument {
    Ref<Object> value;
};

struct AssetArgument {
    Ref<DataAsset> value;
};

using MethodArgument = std::variant<std::monostate, float, int, std::string, bool, ObjectArgument, AssetArgument>;

inline ArgumentKind KindOf(const MethodArgument& argument) {
    return static_cast<ArgumentKind>(argument.index());
}

// "no argument", "a float", "an object reference"...
const char* DescribeArgumentKind(ArgumentKind kind);

}  // namespace engine
