// `IMovementDataProvider`: which movement mixer to play when movement starts.
#pragma once

namespace engine {
class LinearMixerTransition;
}

namespace vexa {

class IMovementDataProvider {
public:
    virtual ~IMovementDataProvider() = default;
    // Null when none is authored.
    virtual const engine::LinearMixerTransition* Transition() const = 0;
};

}  // namespace vexa
