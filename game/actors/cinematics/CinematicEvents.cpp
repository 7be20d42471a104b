/*
 * Passes the start and end of cut-scenes on to events configured on this component. Both handlers
 * filter by type through Follows before invoking their event.
 */
#include "game/actors/cinematics/CinematicEvents.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/actors/cinematics/CinematicPlayer.h"

namespace vexa {

void CinematicEvents::Awake() {
    // The player's events are static and can outlive this component, so each Add here needs its
    // matching Remove in OnDestroy; otherwise they would call into a destroyed object.
    CinematicPlayer::CinematicStarted.Add(this, &CinematicEvents::OnCinematicStarted);
    CinematicPlayer::CinematicEnded.Add(this, &CinematicEvents::OnCinematicEnded);
}

void CinematicEvents::OnDestroy() {
    CinematicPlayer::CinematicStarted.Remove(this, &CinematicEvents::OnCinematicStarted);
    CinematicPlayer::CinematicEnded.Remove(this, &CinematicEvents::OnCinematicEnded);
}

bool CinematicEvents::Follows(CinematicType type) const {
    // Unset acts as a wildcard: the component then reacts to each cut-scene, whatever its type.
    return _targetCinematic == CinematicType::Unset || _targetCinematic == type;
}

void CinematicEvents::OnCinematicStarted(CinematicType type) {
    if (Follows(type)) _onCinematicStart.Invoke();
}

void CinematicEvents::OnCinematicEnded(CinematicType type) {
    if (Follows(type)) _onCinematicEnd.Invoke();
}

void CinematicEvents::Reflect(engine::TypeBuilder<CinematicEvents>& t) {
    t.Field("_targetCinematic", &CinematicEvents::_targetCinematic)
        .Field("_onCinematicStart", &CinematicEvents::_onCinematicStart)
        .Field("_onCinematicEnd", &CinematicEvents::_onCinematicEnd);
}

namespace {
const engine::TypeRegistrar<CinematicEvents> registrar("CinematicEvents");
}

}  // namespace vexa
