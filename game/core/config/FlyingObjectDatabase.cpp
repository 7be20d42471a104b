#include "game/core/config/FlyingObjectDatabase.h"

#include "engine/content/Instantiate.h"
#include "engine/reflect/Reflect.h"
#include "game/core/config/ConfigLookup.h"

namespace vexa {

engine::SceneObject* FlyingObjectDatabase::GetFlyingObjectTemplate(CurrencyType type) {
    if (engine::Template* dedicated = ConfigLookup::Find(_flyingObjects, type)) return dedicated->root();
    if (auto it = _generatedObjects.find(type); it != _generatedObjects.end()) {
        if (engine::SceneObject* generated = it->second.Get()) return generated;
    }
    engine::Template* base = _baseFlyingObjectTemplate.Get();
    if (base == nullptr) return nullptr;
    // Belongs under the interface's effect holder and shows the currency's loot icon once the interface manager
    // and the flying icon's component exist; until then it joins the active scene.
    engine::SceneObject* copy = engine::Instantiate(*base);
    if (copy == nullptr) return nullptr;
    copy->SetActive(false);
    copy->SetName("FlyingObject_" + ConfigLookup::EnumName(type));
    _generatedObjects[type] = engine::Ref<engine::SceneObject>(copy);
    return copy;
}

const FlySettings* FlyingObjectDatabase::GetFlySettings(const std::string& id) const {
    return ConfigLookup::FindStored(_flySettings, id);
}

void FlyingObjectDatabase::Reflect(engine::TypeBuilder<FlyingObjectDatabase>& t) {
    t.Field("_baseFlyingObjectTemplate", &FlyingObjectDatabase::_baseFlyingObjectTemplate)
        .Field("_flyingObjects", &FlyingObjectDatabase::_flyingObjects)
        .Field("_flySettings", &FlyingObjectDatabase::_flySettings);
}

namespace {
const engine::TypeRegistrar<FlyingObjectDatabase> registrar("FlyingObjectDatabase");
}

}  // namespace vexa
