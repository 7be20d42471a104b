/*
 * Passes the states of a camera reveal on to the audio listener. `Awake` finds the camera manager
 * through the level services and subscribes to its reveal changes, the handler moves the listener
 * out or back, and `OnDestroy` ends the subscription.
 */
#include "game/actors/audio/CameraRevealAudioHelper.h"

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/DynamicListener/IDynamicListener.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/actors/camera/CameraManager.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/services/The.h"

namespace vexa {

void CameraRevealAudioHelper::Awake() {
    // Made before the level's services (or outside a level) it has nothing to follow; the reveals stay silent
    // to the listener instead of taking the frame down.
    ILevelServices* level = The::TryLevelServices();
    CameraManager* cameras = level != nullptr ? level->CameraManager() : nullptr;
    if (cameras == nullptr) {
        // Nothing here tries again later, so without a camera manager at this point the component
        // stays unsubscribed.
        engine::Log::WarningOnce("CameraRevealAudioHelper.NoCameraManager",
                                 "No camera manager when the reveal audio helper was created; the listener will not "
                                 "follow camera reveals.",
                                 this);
        return;
    }
    // The callback captures `this`, so the subscription must not outlive the component;
    // `OnDestroy` resets it.
    _revealStateChanged =
        cameras->RevealStateChanged.Subscribe([this](CameraRevealState state, engine::Transform* target) {
            CameraManagerOnRevealStateChanged(state, target);
        });
}

void CameraRevealAudioHelper::OnDestroy() {
    _revealStateChanged.Reset();
}

void CameraRevealAudioHelper::CameraManagerOnRevealStateChanged(CameraRevealState state, engine::Transform* target) {
    // The listener is looked up at each change rather than kept, so one that comes or goes between
    // reveals is handled.
    Audio* audio = Audio::Instance();
    IDynamicListener* listener = audio != nullptr ? audio->Listener() : nullptr;
    if (listener == nullptr) return;
    // States other than these two leave the listener where it is.
    if (state == CameraRevealState::Started) {
        listener->MoveToFocusTarget(target);
    } else if (state == CameraRevealState::Returning) {
        listener->ReturnFromFocusTarget();
    }
}

// Nothing to expose: the one field is a subscription made at run time.
void CameraRevealAudioHelper::Reflect(engine::TypeBuilder<CameraRevealAudioHelper>&) {}

namespace {
const engine::TypeRegistrar<CameraRevealAudioHelper> registrar("CameraRevealAudioHelper");
}  // namespace

}  // namespace vexa
