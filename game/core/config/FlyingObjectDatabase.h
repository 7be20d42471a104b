// `FlyingObjectDatabase`: the icons that fly to the currency counters (dedicated, or a renamed copy of the generic one
// made on first request and kept by this database) and the named settings of a flight.
#pragma once

#include <map>
#include <string>

#include "engine/content/Template.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/ui/FlySettings.h"
#include "game/core/types/CurrencyType.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class FlyingObjectDatabase : public engine::DataAsset {
public:
    // The dedicated template's prototype, else the generated copy ("FlyingObject_Meat"); null only without a
    // generic template. Icons are plain objects until the flying icon's component type exists.
    engine::SceneObject* GetFlyingObjectTemplate(CurrencyType type);
    // Null when no settings have that id.
    const FlySettings* GetFlySettings(const std::string& id) const;

    static void Reflect(engine::TypeBuilder<FlyingObjectDatabase>& t);

private:
    engine::Ref<engine::Template> _baseFlyingObjectTemplate;
    std::map<CurrencyType, engine::Ref<engine::Template>> _flyingObjects;
    std::map<std::string, FlySettings> _flySettings;
    // Not authored; a copy destroyed with its scene is made again.
    std::map<CurrencyType, engine::Ref<engine::SceneObject>> _generatedObjects;
};

}  // namespace vexa
