// The game scene's directory of world objects: components by registration type, quest breakables by id, points of
// interest by id and the object lockers. An object destroyed while registered counts as absent.
#pragma once

#include <map>
#include <typeindex>
#include <vector>

#include "engine/core/ComponentSlot.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/core/types/PointOfInterestId.h"
#include "game/core/types/UniqueWorldObjectId.h"
#include "game/core/world/ISavable.h"

namespace engine {
class TypeInfo;
}

namespace vexa {

class BreakableObject;
class ObjectLocker;
class PointOfInterest;

class WorldObjectRegistry : public engine::Component {
public:
    // (registration type, component); nothing in the game listens.
    static engine::Event<std::type_index, engine::Component*> ObjectRegistered;
    static engine::Event<engine::Component*> ObjectLockerRegistered;
    static WorldObjectRegistry* Instance() { return _instance.Get(); }

    void Awake() override;
    void OnDestroy() override;

    // The key is the type the caller names, not the component's own type; registering twice lists it twice.
    template <class T>
    void Register(engine::Component* component) {
        RegisterAs(typeid(T), component);
    }
    template <class T>
    void Unregister(engine::Component* component) {
        UnregisterAs(typeid(T), component);
    }
    // A fresh list. With `includeChildClasses`, everything registered under T or a registered type derived from it.
    template <class T>
    std::vector<T*> Get(bool includeChildClasses) {
        return GetAs<T, T>(includeChildClasses);
    }
    // What is registered under Key, as T: a kind may register under another kind's key (a vehicle among the humans).
    template <class Key, class T>
    std::vector<T*> GetAs(bool includeChildClasses) {
        std::vector<T*> out;
        for (engine::Component* c : Collect(typeid(Key), includeChildClasses)) {
            if (T* t = dynamic_cast<T*>(c)) out.push_back(t);
        }
        return out;
    }

    // Lockers and breakables belong to the base-building code: they come in as components and go out as what the
    // caller asks for.
    void RegisterObjectLocker(engine::Component* locker);
    template <class L = ObjectLocker>
    std::vector<L*> GetObjectLockers() const {
        std::vector<L*> out;
        for (const auto& r : _objectLockers) {
            if (L* l = dynamic_cast<L*>(r.Get())) out.push_back(l);
        }
        return out;
    }
    void RegisterBreakableObjectWithId(UniqueWorldObjectId id, engine::Component* breakable);
    template <class B = BreakableObject>
    B* GetBreakableWithId(UniqueWorldObjectId id) const {
        auto it = _breakablesForQuest.find(id);
        return it != _breakablesForQuest.end() ? dynamic_cast<B*>(it->second.Get()) : nullptr;
    }
    void RegisterPointOfInterest(PointOfInterestId id, PointOfInterest* point);
    PointOfInterest* GetPointOfInterest(PointOfInterestId id) const;

    std::vector<ISavable*> GetActiveSavables() const;

    static void ResetForTests() { _instance.Reset(); }

private:
    struct Entry {
        std::type_index type;
        const engine::TypeInfo* info;  // null for a type the registry does not know
        std::vector<engine::Ref<engine::Component>> components;
    };

    void RegisterAs(std::type_index type, engine::Component* component);
    void UnregisterAs(std::type_index type, engine::Component* component);
    std::vector<engine::Component*> Collect(std::type_index type, bool includeChildClasses);
    Entry& EntryFor(std::type_index type);

    static inline engine::ComponentSlot<WorldObjectRegistry> _instance;  // the newest registry takes it
    std::vector<Entry> _objects;                                         // in order of first registration
    std::map<UniqueWorldObjectId, engine::Ref<engine::Component>> _breakablesForQuest;
    std::map<PointOfInterestId, engine::Ref<PointOfInterest>> _pointsOfInterest;
    std::vector<engine::Ref<engine::Component>> _objectLockers;
};

}  // namespace vexa
