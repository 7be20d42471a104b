/*
 * Ties what a spawner does to its stored done flag. Awake reports it to the UniqueObjectsManager,
 * which calls RestoreData on the first report it accepts; that takes the stored dictionary and
 * calls Spawn unless the flag is set. When the spawner's kind calls OnComplete, the flag is
 * written, the manager is told and Complete is raised. From OnEnable to OnDisable the spawner is
 * listed in the world object registry.
 */
#include "game/core/world/Spawner.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "game/core/utils/GameUtils.h"
#include "game/core/world/SavableUniqueObject.h"
#include "game/core/world/UniqueObjectsManager.h"
#include "game/core/world/WorldObjectRegistry.h"

namespace vexa {

SavableUniqueObject* Spawner::UniqueObject() const {
    SavableUniqueObject* save = _savableUniqueObject.Get();
    if (save == nullptr)
        engine::Log::ErrorOnce(
            "Spawner.NoUniqueObject." + sceneObject().name(),
            "Spawner " + sceneObject().name() + " has no _savableUniqueObject: it cannot remember that it is done.",
            this);
    return save;
}

std::string Spawner::Uid() const {
    const SavableUniqueObject* save = UniqueObject();
    return save != nullptr ? save->Uid() : std::string();
}

const ISavable::Data* Spawner::SaveData() const {
    // Static because its address is returned; all spawners without a save object share it.
    static const Data empty;
    const SavableUniqueObject* save = UniqueObject();
    return save != nullptr ? &save->SaveData() : &empty;
}

void Spawner::RestoreData(const Data* data) {
    if (SavableUniqueObject* save = UniqueObject()) save->Restore(data);
    if (!IsComplete()) Spawn();
}

vexa::ObjectOwner Spawner::ObjectOwner() const {
    return GameUtils::GetObjectOwner(sceneObject());
}

bool Spawner::IsComplete() const {
    const SavableUniqueObject* save = _savableUniqueObject.Get();
    const nlohmann::json* done = save != nullptr ? save->ReadData(SaveKey()) : nullptr;
    // A missing save object, an absent key and a value that is not a boolean all read as not done.
    return done != nullptr && done->is_boolean() && done->get<bool>();
}

void Spawner::OnComplete() {
    UnsubscribeCompleteListener();
    // Written before the manager is told, since the manager copies the dictionary during that
    // call. Listeners of Complete then find the flag already set.
    if (SavableUniqueObject* save = UniqueObject()) save->WriteData(SaveKey(), true);
    UniqueObjectsManager::Instance().OnObjectModified(*this);
    Complete.Raise(*this);
}

void Spawner::Awake() {
    UniqueObjectsManager::Instance().OnObjectAdded(*this);
}

void Spawner::OnEnable() {
    if (WorldObjectRegistry* registry = WorldObjectRegistry::Instance()) registry->Register<Spawner>(this);
}

void Spawner::OnDisable() {
    if (WorldObjectRegistry* registry = WorldObjectRegistry::Instance()) registry->Unregister<Spawner>(this);
}

void Spawner::Reflect(engine::TypeBuilder<Spawner>& t) {
    t.Field("_savableUniqueObject", &Spawner::_savableUniqueObject);
}

namespace {
const engine::TypeRegistrar<Spawner> registrar("Spawner");
}

}  // namespace vexa
