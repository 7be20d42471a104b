/*
 * Checks whether the player's save holds a level above zero for one AI power, and supplies the
 * label, status text and icon that describe the requirement. The name and icon come from the
 * configuration through one lookup, while the status comes from the save, so either can be absent
 * without affecting the other.
 */
#include "game/progression/raids/AiPowerUnlockedRequirement.h"

#include <cctype>

#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/camera/CameraShortcuts.h"
#include "game/actors/player/Player.h"
#include "game/core/config/AiPowersConfig.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/GlobalConfigs.h"
#include "game/core/save/PlayerSave.h"
#include "game/core/services/The.h"
#include "game/core/utils/GameUtils.h"

namespace vexa {

namespace {

// Any missing link in the chain of resources yields a default info, so callers need no null checks
// of their own.
AiPowerInfo InfoOf(AiPowerType type) {
    const GameResources* resources = The::TryResources();
    const GlobalConfigs* globals = resources != nullptr ? resources->GlobalConfigs() : nullptr;
    const AiPowersConfig* config = globals != nullptr ? globals->AiPowersConfig() : nullptr;
    return config != nullptr ? config->GetAiPowerInfo(type) : AiPowerInfo{};
}

// Works byte by byte, and only whitespace starts a new word: "ICE storm" becomes "Ice Storm", but
// "anti-air" becomes "Anti-air".
std::string TitleCase(std::string text) {
    bool wordStart = true;
    for (char& c : text) {
        // The character functions are undefined for negative values other than EOF, which a plain
        // char can hold.
        const auto u = static_cast<unsigned char>(c);
        c = static_cast<char>(wordStart ? std::toupper(u) : std::tolower(u));
        wordStart = std::isspace(u) != 0;
    }
    return text;
}

std::string Coloured(const char* colour, const char* text) {
    return std::string("<color=") + colour + ">" + text + "</color>";
}

}  // namespace

std::string AiPowerUnlockedRequirement::GetRequirementLabel() const {
    return TitleCase(InfoOf(_aiPowerType).name);
}

std::string AiPowerUnlockedRequirement::GetRequirementLevel() const {
    return IsRequirementMet() ? Coloured("green", "Equipped") : Coloured("red", "Missing");
}

SpriteRef AiPowerUnlockedRequirement::GetRequirementIcon() const {
    return InfoOf(_aiPowerType).icon;
}

bool AiPowerUnlockedRequirement::IsRequirementMet() const {
    const PlayerSave* save = Player::PlayerSave();
    // Without a save the requirement counts as not met; a stored level of 0 does too.
    return save != nullptr && save->GetAiLevel(_aiPowerType) > 0;
}

void AiPowerUnlockedRequirement::RevealTarget() const {
    engine::Component* altar = GameUtils::GetDeviceForPlayerStat(PlayerStat::AiPower);
    if (altar != nullptr) CameraShortcuts::Reveal(&altar->transform(), 1.0f);
}

void AiPowerUnlockedRequirement::Reflect(engine::TypeBuilder<AiPowerUnlockedRequirement>& t) {
    t.Base<EncounterRequirement>().Field("_aiPowerType", &AiPowerUnlockedRequirement::_aiPowerType);
}

namespace {
// The unnamed namespace keeps this name local, since other source files define a `registrar` as
// well.
const engine::TypeRegistrar<AiPowerUnlockedRequirement> registrar("AiPowerUnlockedRequirement");
}

}  // namespace vexa
