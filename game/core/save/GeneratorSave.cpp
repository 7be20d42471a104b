/*
 * Binds the flower timestamp to its stored name and registers the record's type for reflection by
 * name.
 */
#include "game/core/save/GeneratorSave.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void GeneratorSave::Reflect(engine::TypeBuilder<GeneratorSave>& t) {
    t.Field("_mutagenFlowerTimestamp", &GeneratorSave::_mutagenFlowerTimestamp);
}

namespace {
const engine::TypeRegistrar<GeneratorSave> registrar("GeneratorSave");
}

}  // namespace vexa
