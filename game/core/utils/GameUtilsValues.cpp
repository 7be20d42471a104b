/*
 * Answers questions about currencies, agent types and scenes from their values alone. The lists of
 * agents and currencies come from the enumerations' registered members, so these must be
 * registered before the first call. Agent types split at 100 into friendly and enemy ones, while
 * scene ownership and raid scene names rest on fixed texts.
 */
#include <cstdio>

#include "engine/content/ContentSceneSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/EnumInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/core/utils/GameUtils.h"

namespace vexa {
namespace {

// Keeps the order in which the registry lists the members; an enumeration the registry does not
// know gives an empty list.
template <class E>
std::vector<E> RegisteredValues() {
    std::vector<E> out;
    if (const engine::EnumInfo* info = engine::TypeRegistry::FindEnum<E>()) {
        for (const auto& member : info->members())
            out.push_back(static_cast<E>(member.value));
    }
    return out;
}

}  // namespace

bool GameUtils::IsConvertedResource(CurrencyType type) {
    switch (type) {
        case CurrencyType::Nails:
        case CurrencyType::CookedMeat:
        case CurrencyType::UpgradedMutagen:
        case CurrencyType::Chilli:
        case CurrencyType::Coffee:
            return true;
        default:
            return false;
    }
}

std::vector<AgentType> GameUtils::GetAllFriendlyTypes() {
    std::vector<AgentType> out;
    for (AgentType t : RegisteredValues<AgentType>()) {
        if (IsFriendly(t)) out.push_back(t);
    }
    return out;
}

std::vector<AgentType> GameUtils::GetAllEnemyTypes() {
    std::vector<AgentType> out;
    for (AgentType t : RegisteredValues<AgentType>()) {
        // Undefined also lies outside the friendly range, so it has to be left out by name or it
        // would count as an enemy.
        if (t != AgentType::Undefined && static_cast<int>(t) < 100) out.push_back(t);
    }
    return out;
}

const std::vector<CurrencyType>& GameUtils::AllCurrencies() {
    // Filled on the first call and never again: members registered after that would stay missing
    // for the rest of the run.
    static const std::vector<CurrencyType> all = RegisteredValues<CurrencyType>();
    return all;
}

std::string GameUtils::GetCurrencyText(int spriteIndex) {
    return "<sprite=" + std::to_string(spriteIndex) + ">";
}

std::string GameUtils::GetCurrencyText(CurrencyType type) {
    // Mutagen and Meat have sprite numbers of their own, 0 and 2; any other currency uses its
    // enumeration value, so a value of 7 gives "<sprite=7>".
    if (type == CurrencyType::Mutagen) return GetCurrencyText(static_cast<int>(SpriteIndexForText::Mutagen));
    if (type == CurrencyType::Meat) return GetCurrencyText(static_cast<int>(SpriteIndexForText::Meat));
    return GetCurrencyText(static_cast<int>(type));
}

std::string GameUtils::GetRaidSceneNameByIndex(int index) {
    if (index < 0 || index > 2) return "";
    char name[16];
    // Scene numbers start at 1 and have two digits: index 0 gives "__Raid_01", nine characters
    // that fit the buffer with their terminator.
    std::snprintf(name, sizeof(name), "__Raid_%02d", index + 1);
    return name;
}

bool GameUtils::IsSceneInBuild(const std::string& name) {
    // An empty text is found in any string, so without this check it would match the first scene
    // listed.
    if (name.empty()) return false;
    for (const auto& scene : engine::SceneManager::buildList()) {
        if (engine::ContentSceneSource::FileOf(scene).find(name) != std::string::npos) return true;
    }
    return false;
}

bool GameUtils::IsSceneInBuild(int buildIndex) {
    // A negative index names no scene.
    return buildIndex >= 0 && buildIndex < static_cast<int>(engine::SceneManager::buildList().size());
}

ObjectOwner GameUtils::GetObjectOwner(const engine::SceneObject& object) {
    engine::Scene* scene = object.scene();
    if (scene == nullptr) return ObjectOwner::Invalid;
    const std::string& name = scene->name();
    if (name == "__VexaBase") return ObjectOwner::Base;
    // Compared as whole names, so a scene called "__Raid_01_Test" belongs to neither owner.
    static const char* const raids[] = {"__Raid_01", "__Raid_02", "__Raid_03", "__Raid_04", "__Raid_05"};
    for (const char* r : raids) {
        if (name == r) return ObjectOwner::Raid;
    }
    return ObjectOwner::Invalid;
}

}  // namespace vexa
