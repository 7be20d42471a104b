// `PlayerLocator`: a zone that tells the rest of the game where the player is (the base, a hunt, a raid). The
// zones share one location: it changes only while the player stands in zones of a single kind.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/core/level/LocationType.h"

namespace vexa {

class PlayerLocator : public engine::Component {
public:
    // `Unset` while the player stands in no zone.
    static LocationType CurrentLocation() { return _currentLocation; }
    // The location's name as the analytics report it ("Base", "Unset").
    static std::string CurrentLocationName();
    // The kinds of the zones the player stands in, each once, in the order entered.
    static const std::vector<LocationType>& EnteredLocations() { return _enteredLocations; }
    // Raised with the new location when it changes; with `Unset` each time the player is in no zone any more.
    static engine::Event<LocationType> LocationChanged;

    LocationType Type() const { return _locationType; }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDestroy() override;

    static void Reflect(engine::TypeBuilder<PlayerLocator>& t);
    static void ResetForTests();

private:
    void Leave();
    // Zones of one kind share an entry: it goes once the player is in none of them.
    static void Add(LocationType type);
    static void Remove(LocationType type);
    static void Refresh();

    LocationType _locationType = LocationType::Unset;
    // The player's colliders inside this zone.
    int _playerColliders = 0;

    static std::vector<LocationType> _enteredLocations;
    static std::vector<int> _zonesHolding;
    static LocationType _currentLocation;
};

}  // namespace vexa
