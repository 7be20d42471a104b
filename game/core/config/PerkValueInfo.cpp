/*
 * Turns a perk level index into a stat value by a clamped pick from a list of whole numbers.
 */
#include "game/core/config/PerkValueInfo.h"

#include "engine/reflect/Reflect.h"
#include "framework/utils/Extensions.h"

namespace vexa {

float PerkValueInfo::GetValue(int levelIndex) const {
    // With values 5, 10, 15, index 1 gives 10.0 and index 9 gives 15.0.
    return static_cast<float>(Extensions::PickClamped(_perkValue, levelIndex));
}

void PerkValueInfo::Reflect(engine::TypeBuilder<PerkValueInfo>& t) {
    t.Field("_perkValue", &PerkValueInfo::_perkValue);
}

namespace {
const engine::TypeRegistrar<PerkValueInfo> registrar("PerkValueInfo");
}

}  // namespace vexa
