/*
 * Holds what the quest kinds share: progress is read from the record's counter at construction,
 * changed through SetProgress, and written back before Progressed and then Completed are raised.
 * Claiming only raises Claimed and leaves the rest to its listeners. The pans take their stay time
 * from the quest and leave progress alone.
 */
#include "game/progression/quests/QuestProcessor.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "game/actors/camera/CallbackCameraReveal.h"
#include "game/actors/camera/CameraManager.h"
#include "game/actors/camera/CameraShortcuts.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/level/QuestEvents.h"
#include "game/core/save/QuestSave.h"
#include "game/core/services/The.h"

namespace vexa {

namespace {
// Static so that it is installed before any event is raised; the test resets do not remove it.
[[maybe_unused]] const bool resolverInstalled = [] {
    QuestEvents::SetQuestResolver([](const QuestProcessor* processor) -> const Quest* { return &processor->Quest(); });
    return true;
}();
}  // namespace

QuestProcessor::QuestProcessor(const vexa::Quest& quest, QuestSave& save) : _quest(quest), _save(save) {
    _progress = save.GetOrCreateQuestProgressSave(quest.Id()).Progress();
}

std::string QuestProcessor::Fraction(long long shown, int requirement) {
    return std::to_string(shown) + "/" + std::to_string(requirement);
}

float QuestProcessor::Clamp01(double value) {
    if (!(value > 0.0)) return 0.0f;  // NaN too
    return value >= 1.0 ? 1.0f : static_cast<float>(value);
}

std::string QuestProcessor::GetProgressStr() const {
    // Only the text is capped: with a requirement of 5, a progress of 7 shows as "5/5" while
    // Progress() still gives 7.
    return Fraction(std::min(_progress, _quest.Requirement()), _quest.Requirement());
}

float QuestProcessor::GetProgress() const {
    if (_quest.Requirement() <= 0) return 1.0f;
    return Clamp01(static_cast<double>(_progress) / _quest.Requirement());
}

void QuestProcessor::Claim() {
    Claimed.Raise(this);
}

std::vector<engine::Transform*> QuestProcessor::GetTargets() const {
    engine::Transform* target = GetTarget();
    if (target == nullptr) return {};
    return {target};
}

void QuestProcessor::SetProgress(int progress, bool update) {
    _progress = progress;
    // Without update only the field changes: the record keeps its old counter and no event is
    // raised.
    if (update) OnProgressChange();
}

void QuestProcessor::OnProgressChange() {
    // Written before the events, so a listener that reads the record finds the same value as
    // Progress().
    if (QuestSave* save = _save.Get()) save->GetOrCreateQuestProgressSave(_quest.Id()).SetProgress(_progress);
    Progressed.Raise(this);
    if (IsCompleted()) Completed.Raise(this);
}

void QuestProcessor::SimplePan(engine::Transform* target) const {
    CameraShortcuts::Reveal(target, _quest.CameraStayDuration());
}

void QuestProcessor::CallbackPan(engine::Transform* target, std::function<void()> onArrival,
                                 std::function<void()> onReturn) const {
    if (target == nullptr) return;
    const ILevelServices* level = The::TryLevelServices();
    CameraManager* cameras = level != nullptr ? level->CameraManager() : nullptr;
    if (cameras == nullptr) return;
    // The camera may run these calls after the processor is freed. The weak pointer expires
    // together with _alive, so the wrapper can tell without touching the processor. An empty call
    // stays empty instead of becoming a wrapper that would throw when invoked.
    auto guarded = [alive = std::weak_ptr<bool>(_alive)](std::function<void()> call) -> std::function<void()> {
        if (!call) return {};
        return [alive, call = std::move(call)] {
            if (!alive.expired()) call();
        };
    };
    cameras->DisplayPointOfInterest(std::make_shared<CallbackCameraReveal>(
        target, guarded(std::move(onArrival)), guarded(std::move(onReturn)), _quest.CameraStayDuration(), false));
}

}  // namespace vexa
