// `TutorialSave` (key "TUTORIAL_SAVE"): the completed onboarding steps, as the numbers of their
// `TutorialType` (`Tutorial::Type`).
#pragma once

#include <vector>

#include "game/core/types/TutorialType.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class TutorialSave {
public:
    bool IsTutorialCompleted(TutorialType type) const;
    // Adds it once.
    void CompleteTutorial(TutorialType type);
    const std::vector<int>& CompletedTutorials() const { return _completedTutorials; }

    bool operator==(const TutorialSave&) const = default;
    static void Reflect(engine::TypeBuilder<TutorialSave>& t);

private:
    std::vector<int> _completedTutorials;
};

}  // namespace vexa
