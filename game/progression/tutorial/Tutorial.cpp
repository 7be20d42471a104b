/*
 * Runs one onboarding step from start to stored completion. Start asks the save whether the step
 * is done, then either hides the hints or calls StartTutorial, which listens and shows them. A
 * derived step's listener ends in Complete, which writes the save, stops listening and hides the
 * hints.
 */
#include "game/progression/tutorial/Tutorial.h"

#include "engine/reflect/Reflect.h"
#include "framework/save/Save.h"
#include "game/core/save/TutorialSave.h"

namespace vexa {

bool Tutorial::IsCompleted() const {
    const TutorialSave* save = Save::Instance().GetData<TutorialSave>();
    // Without tutorial save data the step counts as not done, so Start shows it.
    return save != nullptr && save->IsTutorialCompleted(TutorialType());
}

void Tutorial::Start() {
    if (IsCompleted()) {
        UnsubscribeCompletionListener();
        ToggleTutorialObjects(false);
        return;
    }
    StartTutorial();
}

void Tutorial::StartTutorial() {
    SubscribeCompletionListener();
    ToggleTutorialObjects(true);
}

void Tutorial::Complete() {
    Save& store = Save::Instance();
    if (TutorialSave* save = store.GetData<TutorialSave>()) {
        save->CompleteTutorial(TutorialType());
        store.SaveData<TutorialSave>();
    }
    UnsubscribeCompletionListener();
    ToggleTutorialObjects(false);
}

void Tutorial::ToggleTutorialObjects(bool value) {
    _shown = value;
    // A ref that no longer leads to an object is skipped, and the others still switch.
    for (const auto& ref : _tutorialObjects)
        if (engine::SceneObject* object = ref.Get()) object->SetActive(value);
}

void Tutorial::Cleanup() {
    UnsubscribeCompletionListener();
    ToggleTutorialObjects(false);
}

void Tutorial::OnDestroy() {
    UnsubscribeCompletionListener();
}

void Tutorial::Reflect(engine::TypeBuilder<Tutorial>& t) {
    t.Field("_tutorialObjects", &Tutorial::_tutorialObjects);
}

namespace {
const engine::TypeRegistrar<Tutorial> registrar("Tutorial");
}

}  // namespace vexa
