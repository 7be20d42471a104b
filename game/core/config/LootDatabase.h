// `LootDatabase`: each currency's icon, display name and pickup template. A currency without a dedicated pickup
// gets a renamed, inactive copy of the generic one, made on first request and kept for the process.
#pragma once

#include <map>
#include <string>

#include "engine/content/Template.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/core/config/SpriteRef.h"
#include "game/core/types/CurrencyType.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class LootDatabase : public engine::DataAsset {
public:
    SpriteRef GetResourceIcon(CurrencyType type) const;
    // The authored name, else the enumeration name in upper case (CookedMeat gives COOKEDMEAT).
    std::string GetResourceName(CurrencyType type) const;
    // What pooled pickups of the currency are copied from: the dedicated template's prototype, else the generated
    // copy of the generic template ("LootObject_Meat", inactive, under the pool system). Null only without a
    // generic template. A generated copy's pickup shows the currency's icon.
    engine::SceneObject* GetLootTemplate(CurrencyType type) const;

    // Forgets the generated copies (registered with engine::ProcessState).
    static void ResetForTests();

    static void Reflect(engine::TypeBuilder<LootDatabase>& t);

private:
    engine::Ref<engine::Template> _baseLootTemplate;
    std::map<CurrencyType, SpriteRef> _resourcesSprites;
    std::map<CurrencyType, engine::Ref<engine::Template>> _resourceObjectOverrides;
    std::map<CurrencyType, std::string> _resourceNames;

    // Shared by every instance and kept across scene changes; a copy destroyed with its scene is made again.
    static std::map<CurrencyType, engine::Ref<engine::SceneObject>> _generatedObjects;
};

}  // namespace vexa
