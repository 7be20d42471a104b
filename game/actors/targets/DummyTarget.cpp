/*
 * Gives the dummy the default damage colour and registers its type, which reflects no fields
 * beyond those of `Target`.
 */
#include "game/actors/targets/DummyTarget.h"

#include "engine/reflect/Reflect.h"
#include "game/core/utils/Colors.h"

namespace vexa {

engine::Color DummyTarget::DamageColor() const {
    return Colors::defaultDamageColor;
}

void DummyTarget::Reflect(engine::TypeBuilder<DummyTarget>& t) {
    t.Base<Target>();
}

namespace {
const engine::TypeRegistrar<DummyTarget> registrar("DummyTarget");
}

}  // namespace vexa
