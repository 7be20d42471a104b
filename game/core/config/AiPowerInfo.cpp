/*
 * Registers the icon and text fields of an AI power record under the names its data is read by.
 */
#include "game/core/config/AiPowerInfo.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void AiPowerInfo::Reflect(engine::TypeBuilder<AiPowerInfo>& t) {
    t.Field("icon", &AiPowerInfo::icon)
        .Field("name", &AiPowerInfo::name)
        .Field("description", &AiPowerInfo::description);
}

namespace {
const engine::TypeRegistrar<AiPowerInfo> registrar("AiPowerInfo");
}

}  // namespace vexa
