// `ConversionState`: one converter output's running conversion. Its members are public fields, so their
// JSON names have no underscore. A new state (and one made by `ConverterSave::GetConversionSateSave`) has
// multiplier 1; a stored state without "multiplier" reads 0 there, like any absent member.
#pragma once

#include <cstdint>

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

struct ConversionState {
    std::int64_t timestamp = 0;  // when the running conversion started (local unix seconds; 0: not started)
    int multiplier = 1;

    bool operator==(const ConversionState&) const = default;
    static void Reflect(engine::TypeBuilder<ConversionState>& t);
};

}  // namespace vexa
