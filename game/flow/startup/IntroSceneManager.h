// The intro scene's manager: plays the intro cinematic once (the flag is stored when it starts) and then loads the
// game scene.
#pragma once

#include "engine/anim/TimelineDirector.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "framework/core/CoreSceneManager.h"

namespace vexa {

class IntroSceneManager : public CoreSceneManager {
public:
    void Load() override;
    void Start() override { PlayCinematic(); }
    void PlayCinematic();
    void GameUpdate(float deltaTime, float unscaledDeltaTime) override;
    void OnCinematicEnded();
    void SkipCinematic() {}

    bool completed() const { return _completed; }
    static void Reflect(engine::TypeBuilder<IntroSceneManager>& t);

private:
    engine::Ref<engine::TimelineDirector> _cinematicDirector;
    bool _completed = false;
};

}  // namespace vexa
