// `Tutorial`: one onboarding step of a new player. It shows its hint objects until the player has done what the step
// teaches, then stores the step as done, so that it stays hidden in every later game.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/core/types/TutorialType.h"

namespace vexa {

class Tutorial : public engine::Component {
public:
    using Type = vexa::TutorialType;

    virtual Type TutorialType() const = 0;

    bool IsCompleted() const;
    // Stores the step as done at once; a step stored as done before keeps its one entry.
    void Complete();
    void ToggleTutorialObjects(bool value);
    void Cleanup();

    // Whether the step is showing its hints now (for the status line and tests).
    bool IsShown() const { return _shown; }

    void Start() override;
    void OnDestroy() override;

    static void Reflect(engine::TypeBuilder<Tutorial>& t);

protected:
    virtual void StartTutorial();
    virtual void SubscribeCompletionListener() = 0;
    virtual void UnsubscribeCompletionListener() = 0;

private:
    std::vector<engine::Ref<engine::SceneObject>> _tutorialObjects;
    bool _shown = false;
};

}  // namespace vexa
