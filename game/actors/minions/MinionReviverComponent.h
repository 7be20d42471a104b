// `MinionReviverComponent`: brings a dead minion back after the remote respawn time, shown on its progress bar as a
// filling bar with the seconds left.
#pragma once

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/actors/agents/AgentComponent.h"
#include "game/actors/bars/IProgressProvider.h"

namespace engine {
class SceneObject;
}

namespace vexa {

class Minion;
class ProgressBar;

class MinionReviverComponent : public AgentComponent, public IProgressProvider {
public:
    // The respawn time is read once here: a later remote change reaches only minions made afterwards.
    MinionReviverComponent();

    // Inert on an agent that is not a minion.
    void Init(AIAgent& agent) override;
    void StartRevival();
    void CompleteRevival();
    void ToggleReviveLoopVfx(bool value);
    // A revival from elsewhere (the hunt, the squad) ends the countdown, so that it cannot heal a second time.
    void ResetComponent() override;

    float GetProgress() const override;
    float TimeLeft() const override { return _progress; }
    bool CanShowProgress() const override { return true; }
    float Duration() const { return _duration; }
    bool IsReviving() const { return _progress > 0.0f; }

    void Update() override;

    static void Reflect(engine::TypeBuilder<MinionReviverComponent>& t);

protected:
    void OnAgentDied(Target& target) override;

private:
    engine::Ref<ProgressBar> _progressBar;
    engine::Ref<engine::SceneObject> _reviveCompleteVfx;
    engine::Ref<engine::SceneObject> _reviveLoopingVfx;
    float _duration = 10.0f;
    float _progress = 0.0f;
    engine::Ref<Minion> _minion;
    // Set while this component revives, so that its own revival does not read as one from elsewhere.
    bool _completing = false;
};

}  // namespace vexa
