#include "game/actors/player/PlayerLocator.h"

#include <utility>

#include "engine/core/ProcessState.h"

namespace vexa {

namespace {
std::string& Current() {
    static std::string location;
    return location;
}
const engine::ProcessReset reset{[] { PlayerLocator::ResetForTests(); }};
}  // namespace

engine::Event<LocationType> PlayerLocator::LocationChanged;

const std::string& PlayerLocator::CurrentLocation() {
    return Current();
}

void PlayerLocator::SetCurrentLocation(std::string location) {
    Current() = std::move(location);
}

void PlayerLocator::ResetForTests() {
    Current().clear();
    LocationChanged.Clear();
}

}  // namespace vexa
