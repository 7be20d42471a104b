// `TutorialAttack`: the fighting step. It stays silent until an enemy first picks the player as its target, then
// shows its hints until the next quest claim.
#pragma once

#include "engine/core/Ref.h"
#include "game/progression/tutorial/Tutorial.h"

namespace vexa {

class Player;
class QuestProcessor;

class TutorialAttack : public Tutorial {
public:
    Type TutorialType() const override { return Type::Attack; }

    // Whether it listens to the player (armed, before the first targeting).
    bool IsWaitingForTarget() const { return _waiting; }

    void Update() override;

    static void Reflect(engine::TypeBuilder<TutorialAttack>& t);

protected:
    void StartTutorial() override;
    void SubscribeCompletionListener() override;
    void UnsubscribeCompletionListener() override;

private:
    void ListenToPlayer();
    void OnBecameTargeted();
    void OnQuestClaimed(QuestProcessor* processor);

    bool _preventPlayerMovement = false;
    engine::Ref<Player> _player;
    // Armed before the player exists (the level makes him after the base loads): he is looked for each frame.
    bool _lookingForPlayer = false;
    bool _waiting = false;
};

}  // namespace vexa
