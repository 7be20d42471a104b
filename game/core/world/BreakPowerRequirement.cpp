/*
 * Compares the player's saved break power with an authored level and builds the text that names
 * that level. The power is read from the save on each check, so a gain counts at once.
 */
#include "game/core/world/BreakPowerRequirement.h"

#include <string>

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/save/Save.h"
#include "framework/utils/Extensions.h"
#include "game/core/save/PlayerSave.h"

namespace vexa {

int BreakPowerRequirement::PlayerBreakPower() {
    // Built once on first use; its default power stands in while no save data exists.
    static const PlayerSave fresh;
    const PlayerSave* save = Save::Instance().GetData<PlayerSave>();
    return (save != nullptr ? *save : fresh).BreakPower();
}

bool BreakPowerRequirement::IsRequirementMet() const {
    // Reaching the level is enough: power 3 meets a requirement of 3.
    return PlayerBreakPower() >= requiredBreakPower;
}

std::string BreakPowerRequirement::GetFeedbackString() const {
    return "NEED\nBREAK POWER " + Extensions::AddColor(std::to_string(requiredBreakPower), "yellow");
}

void BreakPowerRequirement::Reflect(engine::TypeBuilder<BreakPowerRequirement>& t) {
    t.Base<BreakableObjectRequirement>().Field("requiredBreakPower", &BreakPowerRequirement::requiredBreakPower);
}

namespace {
const engine::TypeRegistrar<BreakPowerRequirement> registrar("BreakPowerRequirement");
}

}  // namespace vexa
