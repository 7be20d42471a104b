/*
 * Completes a quest when the player enters one point of interest, and drives that point through
 * its start, reveal and completion calls. The constructor either finishes the quest at once or
 * starts the point and listens to an event shared by all points, which is why the handler compares
 * ids. Reveals go through a camera pan whose return can itself complete the quest.
 */
#include "game/progression/quests/processors/PointOfInterestQuestProcessor.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/core/world/PointOfInterest.h"
#include "game/core/world/WorldObjectRegistry.h"

namespace vexa {

PointOfInterestQuestProcessor::PointOfInterestQuestProcessor(const PointOfInterestQuest& quest, QuestSave& save)
    : QuestProcessor(quest, save), _pointOfInterestQuest(quest), _pointOfInterestId(quest.PointOfInterestId()) {
    WorldObjectRegistry* registry = WorldObjectRegistry::Instance();
    PointOfInterest* point = registry != nullptr ? registry->GetPointOfInterest(_pointOfInterestId) : nullptr;
    _pointOfInterest = point;
    // The null test must stay first, since the other two read through the pointer.
    if (point == nullptr || !point->sceneObject().activeInHierarchy() || point->PlayerInTrigger()) {
        CompleteAtOnce();
        return;
    }
    point->OnStart();
    PointOfInterest::PointOfInterestEntered.Add(this, &PointOfInterestQuestProcessor::OnEntered);
    _listening = true;
}

void PointOfInterestQuestProcessor::OnEntered(PointOfInterestId id) {
    // One point counts once: a second visit before the claim would rerun its completion calls.
    if (id != _pointOfInterestId || IsCompleted()) return;
    // The point is held weakly and may be gone by now; the visit still counts.
    if (PointOfInterest* point = _pointOfInterest.Get()) point->OnComplete();
    SetProgress(Progress() + 1, true);
}

void PointOfInterestQuestProcessor::Reveal() {
    PointOfInterest* point = _pointOfInterest.Get();
    if (point == nullptr) return;
    // The first callback captures a reference that is checked again when it runs, so a point
    // destroyed during the pan is skipped.
    CallbackPan(
        &point->transform(),
        [shown = engine::Ref<PointOfInterest>(point)] {
            if (PointOfInterest* p = shown.Get()) p->OnReveal();
        },
        [this] { OnCameraReturned(); });
}

void PointOfInterestQuestProcessor::OnQuestInitialCameraReveal() {
    if (PointOfInterest* point = _pointOfInterest.Get()) point->OnBeforeReveal();
    Reveal();
}

void PointOfInterestQuestProcessor::OnCameraReturned() {
    if (_pointOfInterestQuest.CompleteOnReveal()) SetProgress(1, true);
}

engine::Transform* PointOfInterestQuestProcessor::GetTarget() const {
    PointOfInterest* point = _pointOfInterest.Get();
    return point != nullptr ? &point->transform() : nullptr;
}

void PointOfInterestQuestProcessor::Dispose() {
    // The flag is set only after subscribing, so a quest completed in the constructor, or a second
    // call from the destructor, does nothing here.
    if (!_listening) return;
    PointOfInterest::PointOfInterestEntered.Remove(this, &PointOfInterestQuestProcessor::OnEntered);
    _listening = false;
}

}  // namespace vexa
