// Resets the audio output after every rewarded ad while the remote switch (or the playback module's own flag) asks
// for it: every registered source is paused and resumed over a fresh output, then the player's sound and music
// switches are put back on the mixer. The rule is read every frame, so the switch can flip while the game runs.
#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class PauseManager : public engine::Component {
public:
    bool lastResetAudioAfterAd = false;
    bool isSubscribed = false;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // What every rewarded-ad result runs while subscribed.
    void ResetAudio();

    static bool ShouldResetAudioAfterAd();
    static void Reflect(engine::TypeBuilder<PauseManager>& t);

private:
    void Subscribe();
    void Unsubscribe();
};

}  // namespace vexa
