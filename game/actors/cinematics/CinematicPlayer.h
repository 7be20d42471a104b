// Plays the game scene's cut-scenes, each at most once per save, on request from anywhere through a static event:
// the game is frozen, the interface hidden and, when asked, the player, for the timeline's length in real time.
// A request that arrives while one plays waits for it, so cut-scenes never overlap and the game stays frozen
// until the last of them ends.
#pragma once

#include <deque>
#include <map>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/actors/cinematics/Cinematic.h"
#include "game/core/types/CinematicType.h"

namespace vexa {

class CinematicsSave;

class CinematicPlayer : public engine::Component {
public:
    static engine::Event<CinematicType> CinematicStarted;
    static engine::Event<CinematicType> CinematicEnded;
    static engine::Event<CinematicType> CinematicRequested;

    // Lost when no player exists.
    static void Play(CinematicType type) { CinematicRequested.Raise(type); }
    // True from the first cut-scene's start until the last queued one has ended.
    static bool IsPlaying() { return _isPlaying; }
    // The save store's record of the cut-scenes already shown; null without a store.
    static vexa::CinematicsSave* CinematicsSave();

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Requests waiting for the one that plays, oldest first.
    const std::deque<CinematicType>& queued() const { return _queue; }

    static void ResetForTests();
    static void Reflect(engine::TypeBuilder<CinematicPlayer>& t);

private:
    void OnCinematicRequested(CinematicType type);
    bool CanPlay(CinematicType type) const;
    void Begin(CinematicType type);
    engine::Routine PlayCinematic(CinematicType first);
    void Freeze(const Cinematic& cinematic);
    void StopCinematic(const Cinematic& cinematic);
    void Unfreeze();

    std::map<CinematicType, Cinematic> _cinematicsMap;
    std::deque<CinematicType> _queue;
    CinematicType _current = CinematicType::Unset;
    engine::RoutineHandle _routine;

    static bool _isPlaying;
};

}  // namespace vexa
