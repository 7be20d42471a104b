// The level's runner of the quest chain: one current quest at a time, set up across frames, claimed into the
// record in a fixed order, with the fail-safes that hand out what a quest could otherwise never get; the queries the
// game's progress thresholds compare against, and the three static events much of the game follows.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "framework/save/RecordRef.h"
#include "game/core/config/QuestCinematicPlayback.h"
#include "game/core/types/BuildingType.h"
#include "game/core/types/CurrencyType.h"

namespace vexa {

class Player;
class Quest;
class QuestArrowHelper;
class QuestPointerHelper;
class QuestProcessor;
class QuestSave;
class QuestsDatabase;

class QuestManager : public engine::Component {
public:
    QuestManager();
    ~QuestManager() override;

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

    // Called by the level when the game starts: sets up the current quest.
    void StartGame();

    // None until a quest is set up, and once every quest is claimed. While the next quest is being set up it is still
    // the previous, disposed processor.
    QuestProcessor* CurrentQuest() const { return _currentQuest.get(); }
    // The set-up of the next quest is running (at most one at a time).
    bool IsSettingUpQuest() const { return static_cast<bool>(_setupQuestRoutine); }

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

    // The guides the quest's flags show; either may be none.
    QuestPointerHelper* PointerHelper() const { return _pointerHelper.Get(); }
    QuestArrowHelper* ArrowHelper() const { return _arrowHelper.Get(); }

    // Developer operation: sets the current quest up again, then stores every record.
    void DebugResetQuest();

    void OnDestroy() override;

    static void ResetForTests();
    static void Reflect(engine::TypeBuilder<QuestManager>& t);

private:
    void SetupNextQuest();
    engine::Routine SetupQuestRoutine();
    // The processor of the saved quest when the record holds one that is still open, else of the first open one
    // in chain order; a quest that cannot be set up is passed over with a warning. None ends the chain.
    std::unique_ptr<QuestProcessor> CreateCurrentQuest(QuestSave& save);
    void DetachFromCurrent();
    void CheckPlayCinematic(QuestCinematicPlayback playback);
    void CheckCantCompleteCurrentQuest();
    bool CanTellSources() const;
    void ItemFailSafe(CurrencyType type, int amount, bool subtractOwned);
    void ResourceFailSafe(CurrencyType type, int requiredTotal, bool onlyNewPickups);
    void BuildingFailSafe(BuildingType type);
    void RunQuestHelpers();
    void StopQuestHelpers();
    void CheckRevealCurrentQuestTarget();
    void OnQuestProgress(QuestProcessor* processor);
    void OnQuestCompleted(QuestProcessor* processor);
    void OnQuestClaimed(QuestProcessor* processor);

    // The chain the remote configuration chooses, read anew each time; null without game services.
    static const QuestsDatabase* Chain();
    void ClaimExpiredQuests();

    engine::Ref<QuestPointerHelper> _pointerHelper;
    engine::Ref<QuestArrowHelper> _arrowHelper;
    std::unique_ptr<QuestProcessor> _currentQuest;
    engine::RoutineHandle _setupQuestRoutine;
    bool _attached = false;
    RecordRef<QuestSave> _questSave;
    engine::Ref<vexa::Player> _player;
};

}  // namespace vexa
