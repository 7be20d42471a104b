/*
 * Finds or creates one converter's record by its type.
 */
#include "game/core/save/ConvertersSave.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

ConverterSave& ConvertersSave::GetConverterSave(ConverterType type) {
    // A missing type gets a default record with no conversion states; the reference points into
    // the map.
    return _converterSaves[type];
}

void ConvertersSave::Reflect(engine::TypeBuilder<ConvertersSave>& t) {
    t.Field("_converterSaves", &ConvertersSave::_converterSaves);
}

namespace {
const engine::TypeRegistrar<ConvertersSave> registrar("ConvertersSave");
}

}  // namespace vexa
