// A place a quest reveals: registered by id when created; its authored calls run around the camera reveal, and it
// knows whether the player stands in its volume.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/EventList.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/core/types/PointOfInterestId.h"

namespace vexa {

class PointOfInterest : public engine::Component {
public:
    static engine::Event<PointOfInterestId> PointOfInterestEntered;

    void Awake() override;

    PointOfInterestId id() const { return _id; }
    bool PlayerInTrigger() const { return _playerInTrigger; }

    void OnStart() { _onStart.Invoke(); }
    void OnBeforeReveal() { _beforeReveal.Invoke(); }
    void OnReveal() { _onReveal.Invoke(); }
    void OnComplete() { _onComplete.Invoke(); }

    // Called by the trigger volume when the player's collider enters or leaves it.
    void PlayerEntered();
    void PlayerLeft() { _playerInTrigger = false; }

    static void Reflect(engine::TypeBuilder<PointOfInterest>& t);

private:
    PointOfInterestId _id = PointOfInterestId::BaseNestPOI;
    engine::EventList _onStart;
    engine::EventList _beforeReveal;
    engine::EventList _onReveal;
    engine::EventList _onComplete;
    bool _playerInTrigger = false;
};

}  // namespace vexa
