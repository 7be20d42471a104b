/*
 * Answers icon, name and pickup lookups per currency. The pickup lookup tries the dedicated
 * template, then the shared cache of generated copies, and only then builds a new copy from the
 * generic template.
 */
#include "game/core/config/LootDatabase.h"

#include <cctype>

#include "engine/content/Instantiate.h"
#include "engine/core/ProcessState.h"
#include "engine/reflect/Reflect.h"
#include "framework/core/PoolSystem.h"
#include "game/core/config/ConfigLookup.h"
#include "game/core/config/IPickupIcon.h"
#include "game/core/services/The.h"

namespace vexa {

std::map<CurrencyType, engine::Ref<engine::SceneObject>> LootDatabase::_generatedObjects;

namespace {

// Hooks the cache into the process reset, since a static map would otherwise outlive the state it
// was built in.
const engine::ProcessReset reset{[] { LootDatabase::ResetForTests(); }};

// Null when there is no pool system; the copy is then instantiated with a null parent.
engine::Transform* PoolHolder() {
    PoolSystem* pools = The::TryPoolSystem();
    return pools != nullptr ? &pools->transform() : nullptr;
}

}  // namespace

SpriteRef LootDatabase::GetResourceIcon(CurrencyType type) const {
    return ConfigLookup::Find(_resourcesSprites, type);
}

std::string LootDatabase::GetResourceName(CurrencyType type) const {
    if (auto it = _resourceNames.find(type); it != _resourceNames.end()) return it->second;
    std::string name = ConfigLookup::EnumName(type);
    // The cast to unsigned char is needed because toupper is undefined for negative char values. A
    // currency the enumeration does not name arrives as its number, whose digits stay as they are.
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

// Can be const although it fills the cache, because the map is static and not part of the
// instance.
engine::SceneObject* LootDatabase::GetLootTemplate(CurrencyType type) const {
    if (engine::Template* dedicated = ConfigLookup::Find(_resourceObjectOverrides, type)) return dedicated->root();
    if (auto it = _generatedObjects.find(type); it != _generatedObjects.end()) {
        // An entry whose object is gone resolves to null, so control goes on to build a new copy,
        // which replaces the dead entry below.
        if (engine::SceneObject* generated = it->second.Get()) return generated;
    }
    engine::Template* base = _baseLootTemplate.Get();
    if (base == nullptr) return nullptr;
    engine::SceneObject* copy = engine::Instantiate(*base, PoolHolder());
    if (copy == nullptr) return nullptr;
    if (auto* pickup = copy->GetComponent<IPickupIcon>()) pickup->SetIconSprite(GetResourceIcon(type));
    copy->SetActive(false);
    copy->SetName("LootObject_" + ConfigLookup::EnumName(type));
    // Cached only once the copy is fully set up; the early returns above store nothing, so a
    // failed attempt is repeated on the next request.
    _generatedObjects[type] = engine::Ref<engine::SceneObject>(copy);
    return copy;
}

void LootDatabase::ResetForTests() {
    _generatedObjects.clear();
}

void LootDatabase::Reflect(engine::TypeBuilder<LootDatabase>& t) {
    t.Field("_baseLootTemplate", &LootDatabase::_baseLootTemplate)
        .Field("_resourcesSprites", &LootDatabase::_resourcesSprites)
        .Field("_resourceObjectOverrides", &LootDatabase::_resourceObjectOverrides)
        .Field("_resourceNames", &LootDatabase::_resourceNames);
}

namespace {
const engine::TypeRegistrar<LootDatabase> registrar("LootDatabase");
}

}  // namespace vexa
