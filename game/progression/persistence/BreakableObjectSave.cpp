/*
 * Mirrors a breakable's damage and destruction into the data of the SavableUniqueObject on the
 * same scene object. Init registers with the UniqueObjectsManager and subscribes to the breakable;
 * from then on hits write the damage and a break writes the destroyed flag. In the other direction
 * RestoreData loads stored data and keeps the damage for SavedDamage, while IsDestroyed reads the
 * flag straight from the data.
 */
#include "game/progression/persistence/BreakableObjectSave.h"

#include <cstdint>
#include <limits>

#include "engine/core/Saturating.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/actors/breakables/BreakableObject.h"
#include "game/core/utils/GameUtils.h"
#include "game/core/world/SavableUniqueObject.h"
#include "game/core/world/UniqueObjectsManager.h"

namespace vexa {

SavableUniqueObject* BreakableObjectSave::ObjectSave() const {
    // Looked up again whenever the cached one is gone.
    if (_objectSave.IsNull()) _objectSave = engine::Ref<SavableUniqueObject>(GetComponent<SavableUniqueObject>());
    return _objectSave.Get();
}

void BreakableObjectSave::Init(BreakableObject& breakable) {
    // Registration is repeated on each call, but the handlers below are attached once, so a second
    // Init does not record the same hit twice.
    UniqueObjectsManager::Instance().OnObjectAdded(*this);
    if (_breakableObject.Get() != nullptr) return;  // already following it
    _breakableObject = engine::Ref<BreakableObject>(&breakable);
    breakable.Broke.Add(this, &BreakableObjectSave::OnObjectBroken);
    _damageReceived =
        breakable.DamageReceived.Subscribe([this](const IAttackInfoProvider& attack) { OnObjectTakenDamage(attack); });
}

bool BreakableObjectSave::IsDestroyed() const {
    const SavableUniqueObject* save = ObjectSave();
    const nlohmann::json* destroyed = save != nullptr ? save->ReadData(DestroyedKey) : nullptr;
    // The type is checked first because get<bool> throws on any other JSON type; such an entry
    // counts as not destroyed.
    return destroyed != nullptr && destroyed->is_boolean() && destroyed->get<bool>();
}

std::string BreakableObjectSave::Uid() const {
    const SavableUniqueObject* save = ObjectSave();
    return save != nullptr ? save->Uid() : std::string();
}

const ISavable::Data* BreakableObjectSave::SaveData() const {
    const SavableUniqueObject* save = ObjectSave();
    return save != nullptr && !save->SaveData().empty() ? &save->SaveData() : nullptr;
}

void BreakableObjectSave::RestoreData(const Data* data) {
    SavableUniqueObject* save = ObjectSave();
    if (save == nullptr) return;
    save->Restore(data);
    const nlohmann::json* damage = save->ReadData(DamageKey);
    // The text store may give the number back as a wider integer.
    if (damage != nullptr && damage->is_number_integer())
        _savedDamage = engine::Saturating::Narrow<int>(damage->get<std::int64_t>());
}

vexa::ObjectOwner BreakableObjectSave::ObjectOwner() const {
    return GameUtils::GetObjectOwner(sceneObject());
}

void BreakableObjectSave::OnObjectTakenDamage(const IAttackInfoProvider&) {
    const BreakableObject* breakable = _breakableObject.Get();
    SavableUniqueObject* save = ObjectSave();
    if (breakable == nullptr || save == nullptr) return;
    // Damage is stored as lost health: a maximum of 100 with 35 left gives 65. The subtraction is
    // done in 64 bits so that it cannot overflow before it is narrowed.
    const long long damage = static_cast<long long>(breakable->MaxHealth()) - breakable->CurrentHealth();
    save->WriteData(DamageKey, engine::Saturating::Narrow<int>(damage));
    // The killing hit is reported with the break that follows it.
    if (breakable->IsAlive()) UniqueObjectsManager::Instance().OnObjectModified(*this);
}

void BreakableObjectSave::OnObjectBroken(BreakableObject&) {
    RecordDestroyed();
}

void BreakableObjectSave::RecordDestroyed() {
    SavableUniqueObject* save = ObjectSave();
    if (save == nullptr) return;
    // The flag is written before the manager is notified, so the data it can read already says
    // destroyed.
    save->WriteData(DestroyedKey, true);
    UniqueObjectsManager::Instance().OnObjectModified(*this);
}

void BreakableObjectSave::OnDestroy() {
    if (BreakableObject* breakable = _breakableObject.Get())
        breakable->Broke.Remove(this, &BreakableObjectSave::OnObjectBroken);
    // The subscribed lambda captures a raw this, so it must be dropped before the component goes
    // away.
    _damageReceived.Reset();
}

void BreakableObjectSave::Reflect(engine::TypeBuilder<BreakableObjectSave>& t) {
    t.Field("_objectSave", &BreakableObjectSave::_objectSave);
}

namespace {
const engine::TypeRegistrar<BreakableObjectSave> registrar("BreakableObjectSave");
}

}  // namespace vexa
