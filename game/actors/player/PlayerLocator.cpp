/*
 * Each zone counts the player's colliders inside it and reports only the first entry and the last
 * exit to static lists shared by all zones. Add and Remove keep those lists, one entry per kind
 * with a count of the zones holding it, and call Refresh when a kind appears or disappears.
 * Refresh then decides the current location and raises the event.
 */
#include "game/actors/player/PlayerLocator.h"

#include <algorithm>

#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/player/Player.h"

namespace vexa {

namespace {
const engine::ProcessReset reset{[] { PlayerLocator::ResetForTests(); }};
}  // namespace

engine::Event<LocationType> PlayerLocator::LocationChanged;
std::vector<LocationType> PlayerLocator::_enteredLocations;
std::vector<int> PlayerLocator::_zonesHolding;
LocationType PlayerLocator::_currentLocation = LocationType::Unset;

std::string PlayerLocator::CurrentLocationName() {
    return LocationTypeName(_currentLocation);
}

void PlayerLocator::OnTriggerEnter(engine::Collider& other) {
    if (other.sceneObject().GetComponent<vexa::Player>() == nullptr) return;
    // With two player colliders the count goes 1, 2, and only the first one adds the zone.
    if (_playerColliders++ == 0) Add(_locationType);
}

void PlayerLocator::OnTriggerExit(engine::Collider& other) {
    // A count of 0 means the zone was already left, so a late exit must not take it below zero.
    if (_playerColliders == 0 || other.sceneObject().GetComponent<vexa::Player>() == nullptr) return;
    if (--_playerColliders == 0) Remove(_locationType);
}

void PlayerLocator::OnDestroy() {
    Leave();
}

void PlayerLocator::Leave() {
    if (_playerColliders == 0) return;
    // Cleared before Remove, so this zone gives up its hold only once.
    _playerColliders = 0;
    Remove(_locationType);
}

void PlayerLocator::Add(LocationType type) {
    auto it = std::find(_enteredLocations.begin(), _enteredLocations.end(), type);
    if (it != _enteredLocations.end()) {
        // _zonesHolding runs parallel to _enteredLocations: the same index means the same kind, so
        // both must grow and shrink together.
        ++_zonesHolding[static_cast<size_t>(it - _enteredLocations.begin())];
        return;
    }
    _enteredLocations.push_back(type);
    _zonesHolding.push_back(1);
    Refresh();
}

void PlayerLocator::Remove(LocationType type) {
    auto it = std::find(_enteredLocations.begin(), _enteredLocations.end(), type);
    if (it == _enteredLocations.end()) return;
    const auto index = it - _enteredLocations.begin();
    // With two base zones held, leaving one takes the count from 2 to 1 and the location stays.
    if (--_zonesHolding[static_cast<size_t>(index)] > 0) return;
    _enteredLocations.erase(it);
    // Uses the saved index, because the erase above invalidated the iterator.
    _zonesHolding.erase(_zonesHolding.begin() + index);
    Refresh();
}

// Walking from a base zone into an overlapping hunt zone gives two entries, so the base stays
// current. Leaving the base zone leaves only the hunt, which becomes current; stepping back
// instead leaves the base, and no event is raised.
void PlayerLocator::Refresh() {
    if (_enteredLocations.empty()) {
        _currentLocation = LocationType::Unset;
        LocationChanged.Raise(LocationType::Unset);
        return;
    }
    // Overlapping zones of two kinds: the one the player came from stays current.
    if (_enteredLocations.size() != 1 || _enteredLocations.front() == _currentLocation) return;
    _currentLocation = _enteredLocations.front();
    LocationChanged.Raise(_currentLocation);
}

void PlayerLocator::ResetForTests() {
    _enteredLocations.clear();
    _zonesHolding.clear();
    _currentLocation = LocationType::Unset;
    LocationChanged.Clear();
}

void PlayerLocator::Reflect(engine::TypeBuilder<PlayerLocator>& t) {
    t.Field("_locationType", &PlayerLocator::_locationType);
}

namespace {
const engine::TypeRegistrar<PlayerLocator> registrar("PlayerLocator");
}

}  // namespace vexa
