// The run-time side of the current quest: follows the game events its kind counts, keeps the progress and writes it
// into the quest record's counter, reports progress and completion, knows the quest's world target, and claims.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "framework/save/RecordRef.h"
#include "game/core/config/Quest.h"
#include "game/progression/quests/IPathEndPoint.h"

namespace engine {
class Transform;
}

namespace vexa {

class QuestSave;

class QuestProcessor : public IPathEndPoint {
public:
    engine::Event<QuestProcessor*> Claimed;
    // On each progress change while complete.
    engine::Event<QuestProcessor*> Completed;
    engine::Event<QuestProcessor*> Progressed;

    QuestProcessor(const QuestProcessor&) = delete;
    QuestProcessor& operator=(const QuestProcessor&) = delete;
    ~QuestProcessor() override = default;

    const vexa::Quest& Quest() const { return _quest; }
    int Progress() const { return _progress; }

    // Detaches from the game events the kind follows; the chain calls it before it drops the processor.
    virtual void Dispose() {}
    // "{progress}/{requirement}" with the progress capped at the requirement.
    virtual std::string GetProgressStr() const;
    // Progress over requirement, clamped to 0..1; a requirement of 0 or less counts as done (1), never NaN.
    virtual float GetProgress() const;
    // The chain does the rest when it hears Claimed.
    virtual void Claim();
    // The banner's tap: a camera pan to the quest's target.
    virtual void OnQuestSelection() = 0;
    engine::Transform* GetTarget() const override = 0;
    // The one live target for the guides, or none.
    virtual std::vector<engine::Transform*> GetTargets() const;
    virtual void OnQuestInitialCameraReveal() { OnQuestSelection(); }
    // Not latched: compares the current progress.
    virtual bool IsCompleted() const { return _progress >= _quest.Requirement(); }

protected:
    // Resumes from the record's counter for this quest (a new counter at 0 when the record holds another quest's).
    QuestProcessor(const vexa::Quest& quest, QuestSave& save);

    void SetProgress(int progress, bool update);
    // Copies the progress into the record's counter, raises Progressed, then Completed when complete.
    void OnProgressChange();
    // Sets the progress to the requirement and reports it; no listener is attached yet when a constructor does it.
    void CompleteAtOnce() { SetProgress(_quest.Requirement(), true); }

    // "1/1" or "0/1", and 1 or 0, for the kinds that only tell done from not done.
    std::string DoneOrNotStr() const { return IsCompleted() ? "1/1" : "0/1"; }
    float DoneOrNot() const { return IsCompleted() ? 1.0f : 0.0f; }
    // Queues a camera reveal of the target for the quest's stay; nothing without a target or a camera manager.
    void SimplePan(engine::Transform* target) const;
    // The same with calls on the camera's arrival and on its return; either may be empty. A pan outlives the
    // processor when the quest is claimed meanwhile: the calls are then skipped.
    void CallbackPan(engine::Transform* target, std::function<void()> onArrival, std::function<void()> onReturn) const;
    static std::string Fraction(long long shown, int requirement);
    static float Clamp01(double value);

private:
    const vexa::Quest& _quest;
    RecordRef<QuestSave> _save;
    int _progress = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace vexa
