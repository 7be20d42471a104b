/*
 * Connects the static quest events to the banner's views and keeps the shared subject for the
 * quest on show. Init binds the current quest and then subscribes; each later start swaps the
 * subject and sets the views up again, while progress goes to the animator alone. The resource and
 * timer views take turns: the timer decides first, and its Activated event hides the resource view
 * when building work begins later. Taps pass through gates before they reach the quest.
 */
#include "game/ui/quests/UIQuestDisplay.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/actors/camera/CameraManager.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/services/The.h"
#include "game/progression/quests/QuestManager.h"
#include "game/ui/quests/QuestBannerSubject.h"
#include "game/ui/quests/UIQuestAnimator.h"
#include "game/ui/quests/UIQuestProgressDisplay.h"
#include "game/ui/quests/UIQuestRequirementDisplay.h"
#include "game/ui/quests/UIQuestStatRequirementDisplay.h"

namespace vexa {

// Gives null as soon as the level services or the quest manager is absent, so Init can run outside
// a level and simply binds no quest.
QuestProcessor* UIQuestDisplay::CurrentProcessor() {
    const ILevelServices* level = The::TryLevelServices();
    const QuestManager* quests = level != nullptr ? level->QuestManager() : nullptr;
    return quests != nullptr ? quests->CurrentQuest() : nullptr;
}

void UIQuestDisplay::Init() {
    Init(CurrentProcessor());
}

void UIQuestDisplay::Init(QuestProcessor* current) {
    // Dropping earlier handlers first lets Init run again without each event arriving twice.
    Unsubscribe();
    _current = QuestBannerSubject::For(current);
    if (UIQuestAnimator* animator = _questAnimator.Get()) animator->Init(_current);
    // With no quest to show, the requirement views keep the state they had; only a later start
    // sets them up.
    if (_current != nullptr && _current->HasQuest()) SetupDisplays(_current);
    QuestManager::QuestStarted.Add(this, &UIQuestDisplay::OnQuestStarted);
    QuestManager::QuestProgressed.Add(this, &UIQuestDisplay::OnQuestProgressed);
    // This comes after SetupDisplays, so an Activated raised during that setup is not heard here.
    // Nothing is lost, because SetupDisplays itself checks whether the timer view is active and
    // hides the resource view.
    if (UIQuestProgressDisplay* progress = _progressDisplay.Get())
        progress->Activated.Add(this, &UIQuestDisplay::OnProgressDisplayActivated);
    _subscribed = true;
}

void UIQuestDisplay::Unsubscribe() {
    // The flag makes a second call harmless, such as OnDestroy on a banner that was never
    // initialised.
    if (!_subscribed) return;
    QuestManager::QuestStarted.Remove(this, &UIQuestDisplay::OnQuestStarted);
    QuestManager::QuestProgressed.Remove(this, &UIQuestDisplay::OnQuestProgressed);
    if (UIQuestProgressDisplay* progress = _progressDisplay.Get())
        progress->Activated.Remove(this, &UIQuestDisplay::OnProgressDisplayActivated);
    _subscribed = false;
}

void UIQuestDisplay::OnDestroy() {
    Unsubscribe();
}

void UIQuestDisplay::OnQuestStarted(QuestProcessor* processor) {
    _current = QuestBannerSubject::For(processor);
    if (UIQuestAnimator* animator = _questAnimator.Get()) animator->SetupNew(_current);
    SetupDisplays(_current);
}

// Reuses the bound subject when the event concerns the quest on show. For another quest it makes a
// temporary subject that is held only until the call returns. Both paths pass false for instant,
// and the requirement views are left alone.
void UIQuestDisplay::OnQuestProgressed(QuestProcessor* processor) {
    UIQuestAnimator* animator = _questAnimator.Get();
    if (animator == nullptr || processor == nullptr) return;
    if (_current != nullptr && _current->Processor() == processor) {
        animator->UpdateProgress(_current.get(), false);
        return;
    }
    const std::shared_ptr<QuestBannerSubject> other = QuestBannerSubject::For(processor);
    animator->UpdateProgress(other.get(), false);
}

void UIQuestDisplay::OnProgressDisplayActivated() {
    if (UIQuestRequirementDisplay* resources = _requirementDisplay.Get()) resources->sceneObject().SetActive(false);
}

// Runs for taps and also as the callback the resource view fires once its requirements are met, so
// both are ignored while the banner animates or the camera is revealing something. The local
// shared pointer keeps the subject alive through OnQuestSelection even if a quest started
// meanwhile replaces _current.
void UIQuestDisplay::OnClick() {
    const UIQuestAnimator* animator = _questAnimator.Get();
    if (animator != nullptr && animator->IsAnimating()) return;
    const ILevelServices* level = The::TryLevelServices();
    const CameraManager* cameras = level != nullptr ? level->CameraManager() : nullptr;
    if (cameras != nullptr && cameras->IsRevealing()) return;
    // The banner's quest is the chain's current one: it follows every start.
    if (const std::shared_ptr<QuestBannerSubject> current = _current) current->OnQuestSelection();
}

void UIQuestDisplay::Show() {
    if (UIQuestAnimator* animator = _questAnimator.Get()) animator->Show();
}

void UIQuestDisplay::Hide() {
    if (UIQuestAnimator* animator = _questAnimator.Get()) animator->Hide();
}

void UIQuestDisplay::SetupDisplays(const std::shared_ptr<QuestBannerSubject>& processor) {
    UIQuestRequirementDisplay* resources = _requirementDisplay.Get();
    UIQuestProgressDisplay* progress = _progressDisplay.Get();
    UIQuestStatRequirementDisplay* stat = _statRequirementDisplay.Get();
    // A finished quest, or none (a kind the chain has no processor for), shows no requirement.
    if (processor == nullptr || processor->IsCompleted()) {
        if (resources != nullptr) resources->sceneObject().SetActive(false);
        if (progress != nullptr) progress->sceneObject().SetActive(false);
        if (stat != nullptr) stat->sceneObject().SetActive(false);
        return;
    }
    // The timer view must be set up before the check below, which reads the active flag it has
    // just set. For a construction quest whose work is already running, the timer is active and
    // the resource view is hidden; before work starts, the resource view shows the price instead.
    if (stat != nullptr) stat->SetupForQuest(processor.get());
    if (progress != nullptr) progress->SetupForQuest(processor.get());
    if (resources == nullptr) return;
    if (progress == nullptr || !progress->sceneObject().activeSelf()) {
        resources->SetupForQuest(processor, [this] { OnClick(); });
    } else {
        resources->sceneObject().SetActive(false);
    }
}

void UIQuestDisplay::Reflect(engine::TypeBuilder<UIQuestDisplay>& t) {
    t.Field("_questAnimator", &UIQuestDisplay::_questAnimator)
        .Field("_requirementDisplay", &UIQuestDisplay::_requirementDisplay)
        .Field("_progressDisplay", &UIQuestDisplay::_progressDisplay)
        .Field("_statRequirementDisplay", &UIQuestDisplay::_statRequirementDisplay)
        .Method("OnClick", &UIQuestDisplay::OnClick);
}

namespace {
// Constructing this namespace-scope object registers the type, so no other code in the file has to
// call Reflect.
const engine::TypeRegistrar<UIQuestDisplay> registrar("UIQuestDisplay");
}

}  // namespace vexa
