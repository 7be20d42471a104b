// `Spawner`: a scene component that spawns one thing (an agent, a quest item) and remembers in its object's saved
// dictionary, under its kind's key, that the thing is done for good; it then spawns nothing at later game starts.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/core/world/ISavable.h"

namespace vexa {

class SavableUniqueObject;

class Spawner : public engine::Component, public ISavable {
public:
    // Raised with the spawner when its spawned thing is done.
    engine::Event<Spawner&> Complete;

    std::string Uid() const override;
    // Always a dictionary, empty when nothing is stored yet, so a new spawner gets its entry at once.
    const Data* SaveData() const override;
    // Takes the stored dictionary and spawns unless the thing is already done.
    void RestoreData(const Data* data) override;
    bool DataRestored() const override { return _dataRestored; }
    void SetDataRestored(bool restored) override { _dataRestored = restored; }
    vexa::ObjectOwner ObjectOwner() const override;

    // The key of the done flag: "Killed" for agents, "Collected" for quest items.
    virtual std::string SaveKey() const = 0;
    virtual void Spawn() = 0;
    virtual void SubscribeCompleteListener() = 0;
    virtual void UnsubscribeCompleteListener() = 0;

    // The done flag as stored; false while absent.
    bool IsComplete() const;
    // A kind calls it when its spawned thing is done: the flag is stored and `Complete` raised.
    void OnComplete();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::TypeBuilder<Spawner>& t);

protected:
    engine::Ref<SavableUniqueObject> _savableUniqueObject;

private:
    SavableUniqueObject* UniqueObject() const;

    bool _dataRestored = false;
};

}  // namespace vexa
