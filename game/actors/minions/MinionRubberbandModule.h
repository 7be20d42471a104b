// `MinionRubberbandModule`: keeps a minion of the following squad up with the player while the camera does not see
// it: it jumps along its own path to just outside the view, and a long way behind it runs faster.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class AgentPathFollower;
class Minion;

class MinionRubberbandModule : public engine::Component {
public:
    // From the start of entering a hunt until it has been left: the hunt places the squad itself.
    void PreventTeleport() { _canBeActive = false; }
    void AllowTeleport() { _canBeActive = true; }
    bool CanBeActive() const { return _canBeActive; }
    // Seen by the level's main camera, with a margin; without a camera it counts as seen, so nothing moves it.
    bool IsSeenByCamera() const;
    void TeleportMinion();
    void UpdateCurrentSpeed();

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    static void Reflect(engine::TypeBuilder<MinionRubberbandModule>& t);

    // Authoring aids: the static speed field is shown only where it is used; speeds must not be zero.
    bool ShowStaticSpeed() const { return _useRubberbanding && _useStaticSpeed; }
    static bool ValidateNotZero(float value) { return value != 0.0f; }

private:
    static bool IsVisible(const engine::Vector3& point, float margin);

    engine::Ref<Minion> _minion;
    engine::Ref<AgentPathFollower> _pathfinder;
    bool _useRubberbanding = false;
    float _rubberBandThreshold = 15.0f;
    float _rubberBandSpeedFactor = 1.0f;
    float _maxRubberBandSpeed = 1.0f;
    bool _useStaticSpeed = false;
    float _staticSpeed = 0.0f;
    bool _useTeleport = false;
    bool _canBeActive = true;
    // Kept between steps so that reading the path allocates once.
    std::vector<engine::Vector3> _path;
};

}  // namespace vexa
