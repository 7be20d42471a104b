/*
 * Finds or creates the conversion state of one output currency.
 */
#include "game/core/save/ConverterSave.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

ConversionState& ConverterSave::GetConversionSateSave(CurrencyType type) {
    // try_emplace leaves an existing state untouched, so a running conversion keeps its timestamp
    // and multiplier.
    return _resourceSaves.try_emplace(type, ConversionState{0, 1}).first->second;
}

void ConverterSave::Reflect(engine::TypeBuilder<ConverterSave>& t) {
    t.Field("_resourceSaves", &ConverterSave::_resourceSaves);
}

namespace {
const engine::TypeRegistrar<ConverterSave> registrar("ConverterSave");
}

}  // namespace vexa
