// The saved state of the breakable beside it: its damage after every hit and its destroyed flag once broken, kept in
// the dictionary of the object's SavableUniqueObject and handed to the UniqueObjectsManager.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/actors/breakables/IBreakableObjectSave.h"
#include "game/core/world/ISavable.h"

namespace vexa {

class IAttackInfoProvider;
class SavableUniqueObject;

class BreakableObjectSave : public engine::Component, public ISavable, public IBreakableObjectSave {
public:
    static constexpr const char* DestroyedKey = "Destroyed";
    static constexpr const char* DamageKey = "Damage";

    // Never raised.
    engine::Event<> Restored;

    void Init(BreakableObject& breakable) override;
    bool IsDestroyed() const override;
    int SavedDamage() const override { return _savedDamage; }
    void RecordDestroyed() override;

    // The SavableUniqueObject's uid; empty without one.
    std::string Uid() const override;
    // Null while nothing was written, so an untouched object gets no entry.
    const Data* SaveData() const override;
    void RestoreData(const Data* data) override;
    bool DataRestored() const override { return _dataRestored; }
    void SetDataRestored(bool restored) override { _dataRestored = restored; }
    vexa::ObjectOwner ObjectOwner() const override;

    void OnDestroy() override;

    static void Reflect(engine::TypeBuilder<BreakableObjectSave>& t);

private:
    SavableUniqueObject* ObjectSave() const;
    void OnObjectBroken(BreakableObject& breakable);
    void OnObjectTakenDamage(const IAttackInfoProvider& attack);

    mutable engine::Ref<SavableUniqueObject> _objectSave;
    engine::Ref<BreakableObject> _breakableObject;
    int _savedDamage = 0;
    bool _dataRestored = false;
    engine::Subscription _damageReceived;
};

}  // namespace vexa
