// `MinionEvolverComponent`: gives a minion the evolution look of its level and changes it, with an effect, as the
// minion levels up.
#pragma once

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/actors/agents/AgentComponent.h"
#include "game/actors/player/EvolutionSwapper.h"

namespace engine {
class SceneObject;
}

namespace vexa {

class MinionEvolverComponent : public AgentComponent {
public:
    // The look option of a minion level. A type not yet unlocked (level 0) shows the first look rather than a
    // random one, so the same locked minion never changes face between views.
    static int LookIndex(int minionLevel) { return minionLevel > 1 ? minionLevel - 1 : 0; }

    void Init(AIAgent& agent) override;
    void Evolve(int minionLevel);
    const EvolutionSwapper& VisualSwapper() const { return _visualSwapper; }

    static void Reflect(engine::TypeBuilder<MinionEvolverComponent>& t);

protected:
    void SubscribeListeners() override;
    void UnsubscribeListeners() override;

private:
    void OnLevelledUp(int level);

    EvolutionSwapper _visualSwapper;
    engine::Ref<engine::SceneObject> _evolveVFX;
};

}  // namespace vexa
