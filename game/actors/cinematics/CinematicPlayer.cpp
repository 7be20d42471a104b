/*
 * Listens on a static request event and turns each accepted request into a routine that freezes
 * the game, waits out the timeline and restores everything. `_current` is the gate: while it is
 * set, new requests go to `_queue`, and the running routine takes them from there without
 * unfreezing in between. Every cut-scene passes through Begin, which records it in the save and
 * announces it, and its end is announced once, by the routine or by OnDisable. The events and the
 * playing flag are static, so they outlast a single player.
 */
#include "game/actors/cinematics/CinematicPlayer.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/core/GameTime.h"
#include "framework/save/Save.h"
#include "framework/ui/UIManager.h"
#include "game/actors/camera/CameraManager.h"
#include "game/actors/player/Player.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/save/CinematicsSave.h"
#include "game/core/services/The.h"

namespace vexa {

engine::Event<CinematicType> CinematicPlayer::CinematicStarted;
engine::Event<CinematicType> CinematicPlayer::CinematicEnded;
engine::Event<CinematicType> CinematicPlayer::CinematicRequested;
bool CinematicPlayer::_isPlaying = false;

namespace {

const engine::ProcessReset reset{[] { CinematicPlayer::ResetForTests(); }};

Player* LevelPlayer() {
    ILevelServices* level = The::TryLevelServices();
    return level != nullptr ? level->Player() : nullptr;
}

CameraManager* LevelCameras() {
    ILevelServices* level = The::TryLevelServices();
    return level != nullptr ? level->CameraManager() : nullptr;
}

void SetDirectorActive(const Cinematic& cinematic, bool active) {
    if (engine::TimelineDirector* director = cinematic.director.Get()) director->sceneObject().SetActive(active);
}

}  // namespace

void CinematicPlayer::ResetForTests() {
    CinematicStarted.Clear();
    CinematicEnded.Clear();
    CinematicRequested.Clear();
    _isPlaying = false;
}

vexa::CinematicsSave* CinematicPlayer::CinematicsSave() {
    return Save::Instance().GetData<vexa::CinematicsSave>();
}

void CinematicPlayer::Awake() {
    CinematicRequested.Add(this, &CinematicPlayer::OnCinematicRequested);
}

void CinematicPlayer::OnDisable() {
    if (_current == CinematicType::Unset) return;
    // Cut short: the game must not stay frozen and hidden behind a cut-scene that no longer runs. What waited was
    // never marked as shown, so it can be asked for again.
    StopRoutine(_routine);
    _routine = {};
    const CinematicType type = std::exchange(_current, CinematicType::Unset);
    _queue.clear();
    StopCinematic(_cinematicsMap[type]);
    Unfreeze();
    CinematicEnded.Raise(type);
}

// The static event outlives this component, so a handler left in it would point at a destroyed
// player.
void CinematicPlayer::OnDestroy() {
    CinematicRequested.Remove(this, &CinematicPlayer::OnCinematicRequested);
}

// A type without an entry in the map is refused, which lets later code index the map freely.
// Without a save store nothing counts as shown, so the same cut-scene can play again.
bool CinematicPlayer::CanPlay(CinematicType type) const {
    if (!_cinematicsMap.contains(type)) return false;
    const vexa::CinematicsSave* save = CinematicsSave();
    return save == nullptr || !save->WasCinematicShown(type);
}

void CinematicPlayer::OnCinematicRequested(CinematicType type) {
    // An inactive player cannot run the routine; such a request is lost as if there were no player.
    if (!isActiveAndEnabled() || !CanPlay(type)) return;
    if (_current != CinematicType::Unset) {
        // Waiting types are not yet marked as shown, so CanPlay lets a repeat through and the
        // search must catch it: while A plays, requests for B, C and B leave B, C in the queue.
        if (type != _current && std::find(_queue.begin(), _queue.end(), type) == _queue.end()) _queue.push_back(type);
        return;
    }
    Begin(type);
    _routine = StartRoutine(PlayCinematic(type));
}

void CinematicPlayer::Begin(CinematicType type) {
    if (vexa::CinematicsSave* save = CinematicsSave()) {
        save->SetCinematicShown(type);
    } else {
        engine::Log::WarningOnce("CinematicPlayer.NoSave",
                                 "Cut-scenes play without a save store, so they are not remembered as shown.", this);
    }
    // Set before the event is raised, so a listener that asks for another cut-scene has it queued
    // instead of starting a second routine.
    _current = type;
    CinematicStarted.Raise(type);
}

engine::Routine CinematicPlayer::PlayCinematic(CinematicType first) {
    CinematicType type = first;
    while (true) {
        // The reference is held across the wait; a std::map keeps its elements in place when
        // others are inserted.
        const Cinematic& cinematic = _cinematicsMap[type];
        Freeze(cinematic);
        const engine::TimelineDirector* director = cinematic.director.Get();
        const double seconds = director != nullptr ? director->duration : 0.0;
        // Freeze has set the time scale to zero, so the wait has to count real seconds. A
        // cut-scene without a director waits zero seconds.
        co_await engine::WaitRealSeconds(static_cast<float>(seconds));
        StopCinematic(cinematic);
        if (_queue.empty()) break;
        // The next one takes over the frozen game at once, so nothing runs between the two.
        const CinematicType next = _queue.front();
        _queue.pop_front();
        CinematicEnded.Raise(type);
        Begin(next);
        type = next;
    }
    // The state is cleared before the last event, so a listener can start a new cut-scene at once
    // and this routine no longer touches the new handle or undoes its freeze.
    _current = CinematicType::Unset;
    _routine = {};
    Unfreeze();
    CinematicEnded.Raise(type);
}

void CinematicPlayer::Freeze(const Cinematic& cinematic) {
    _isPlaying = true;
    if (CameraManager* cameras = LevelCameras()) cameras->CancelReveals();
    SetDirectorActive(cinematic, true);
    if (UIManager* ui = The::TryUIManager()) {
        ui->ToggleUI(false, true);
        ui->HideAll();
    }
    if (cinematic.hidePlayer) {
        if (Player* player = LevelPlayer()) player->ToggleVisual(false);
    }
    GameTime::SetTimeScale(0.0f);
}

// Shows the player again even when another cut-scene follows, since the next one may not hide it.
// Time and interface stay as they are until Unfreeze.
void CinematicPlayer::StopCinematic(const Cinematic& cinematic) {
    SetDirectorActive(cinematic, false);
    if (cinematic.hidePlayer) {
        if (Player* player = LevelPlayer()) player->ToggleVisual(true);
    }
}

void CinematicPlayer::Unfreeze() {
    if (UIManager* ui = The::TryUIManager()) ui->ToggleUI(true, true);
    GameTime::SetTimeScale(1.0f);
    _isPlaying = false;
}

void CinematicPlayer::Reflect(engine::TypeBuilder<CinematicPlayer>& t) {
    t.Field("_cinematicsMap", &CinematicPlayer::_cinematicsMap);
}

namespace {
const engine::TypeRegistrar<CinematicPlayer> registrar("CinematicPlayer");
}

}  // namespace vexa
