// `ConvertersSave` (key "CONVERTERS_SAVE"): every converter's record, keyed by the converter type's
// member name ("map by name", e.g. "FoodConverter").
#pragma once

#include <map>

#include "game/core/save/ConverterSave.h"
#include "game/core/types/ConverterType.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class ConvertersSave {
public:
    // Created and stored when missing.
    ConverterSave& GetConverterSave(ConverterType type);
    const std::map<ConverterType, ConverterSave>& ConverterSaves() const { return _converterSaves; }

    bool operator==(const ConvertersSave&) const = default;
    static void Reflect(engine::TypeBuilder<ConvertersSave>& t);

private:
    std::map<ConverterType, ConverterSave> _converterSaves;
};

}  // namespace vexa
