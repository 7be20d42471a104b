// `ConverterSave`: one converter's conversion states by output currency, keyed by the currency's member
// name ("map by name", e.g. "Nails").
#pragma once

#include <map>

#include "game/core/save/ConversionState.h"
#include "game/core/types/CurrencyType.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class ConverterSave {
public:
    // The state, created with multiplier 1 and stored when missing (the name is the stored API's own, typo included).
    ConversionState& GetConversionSateSave(CurrencyType type);
    const std::map<CurrencyType, ConversionState>& ResourceSaves() const { return _resourceSaves; }

    bool operator==(const ConverterSave&) const = default;
    static void Reflect(engine::TypeBuilder<ConverterSave>& t);

private:
    std::map<CurrencyType, ConversionState> _resourceSaves;
};

}  // namespace vexa
