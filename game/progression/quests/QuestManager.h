// The level's runner of the quest chain: the claimed-quest record it was given, the queries the game's progress
// thresholds compare against, and the three static events much of the game follows.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "framework/save/RecordRef.h"

namespace vexa {

class Player;
class QuestProcessor;
class QuestSave;
class QuestsDatabase;

class QuestManager : public engine::Component {
public:
    // Static so that listeners need not hold the manager; called in the order they subscribed. The events live in
    // game/core (QuestEvents) for the listeners below this layer; these are the same events.
    static engine::Event<QuestProcessor*>& QuestStarted;
    static engine::Event<QuestProcessor*>& QuestProgressed;
    static engine::Event<QuestProcessor*>& QuestClaimed;

    // Called by the level before its scenes load. Keeps both and claims every expired quest that lies before the
    // highest claimed one. The store's record is followed across the store's reloads.
    void Init(vexa::Player* player, QuestSave& save);

    // The player given at Init; null once it is destroyed.
    vexa::Player* Player() const { return _player.Get(); }

    // None until a quest is set up.
    QuestProcessor* CurrentQuest() const { return _currentQuest; }

    // Before Init nothing is claimed.
    bool IsQuestClaimed(const std::string& questId) const;
    int ClaimedQuestsCount() const;
    // May be zero or negative.
    int QuestsRemainingUntilQuestIndex(int referenceQuestIndex) const;
    // The highest position in the chain whose quest the record has claimed, -1 when none (the cloud-save conflict
    // compares two records with it).
    static int HighestClaimedQuestIndex(const QuestSave& questSave);
    // The first quest of the chain the record has not claimed; none when all are (or before Init).
    std::optional<std::string> GetFirstNotCompletedQuestId() const;

    static void ResetForTests();
    static void Reflect(engine::TypeBuilder<QuestManager>& t);

private:
    // The chain the remote configuration chooses, read anew each time; null without game services.
    static const QuestsDatabase* Chain();
    void ClaimExpiredQuests();

    QuestProcessor* _currentQuest = nullptr;
    RecordRef<QuestSave> _questSave;
    engine::Ref<vexa::Player> _player;
};

}  // namespace vexa
