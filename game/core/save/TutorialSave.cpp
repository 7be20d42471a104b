/*
 * Records completed tutorials as plain integers in a list, in order of completion, and checks the
 * list before adding so that a repeated completion changes nothing.
 */
#include "game/core/save/TutorialSave.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"

namespace vexa {

bool TutorialSave::IsTutorialCompleted(TutorialType type) const {
    // The list holds int, so the enum is converted before the search.
    const int value = static_cast<int>(type);
    return std::find(_completedTutorials.begin(), _completedTutorials.end(), value) != _completedTutorials.end();
}

void TutorialSave::CompleteTutorial(TutorialType type) {
    if (!IsTutorialCompleted(type)) _completedTutorials.push_back(static_cast<int>(type));
}

void TutorialSave::Reflect(engine::TypeBuilder<TutorialSave>& t) {
    t.Field("_completedTutorials", &TutorialSave::_completedTutorials);
}

namespace {
const engine::TypeRegistrar<TutorialSave> registrar("TutorialSave");
}

}  // namespace vexa
