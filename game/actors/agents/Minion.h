// `Minion`: one of the player's squad. Its level is its type's saved minion level; it tells the game when it is made
// and when its death has played out, follows its type's level-ups, and does not stay dead (its death leaves it in
// place, registered, for a revival).
#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "game/actors/agents/VexaAgent.h"

namespace vexa {

class Minion : public VexaAgent {
public:
    // Raised once per minion object, at the end of its initialisation.
    static engine::Event<Minion&> MinionCreated;
    // Raised once per death, when the death clip has played out.
    static engine::Event<Minion&> MinionDied;

    int Level() const override;
    void Init() override;
    // The distance its tree keeps from where it is sent.
    void SetFollowDistance(float value);

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::TypeBuilder<Minion>& t);

protected:
    void OnDeath(const IAttackInfoProvider& attack) override;

private:
    void OnMinionLevelledUp(vexa::AgentType type);
    void RaiseDiedFor(std::uint64_t death);

    // Counts deaths, so that the clip of a death already revived does not report it.
    std::uint64_t _deaths = 0;
};

}  // namespace vexa
