/*
 * Registers the interface under its name, so the type registry can find it.
 */
#include "framework/save/IPlayTimeRecord.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void IPlayTimeRecord::Reflect(engine::TypeBuilder<IPlayTimeRecord>&) {}

namespace {
const engine::TypeRegistrar<IPlayTimeRecord> registrar("IPlayTimeRecord");
}

}  // namespace vexa
