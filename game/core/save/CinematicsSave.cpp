/*
 * Keeps the shown cut-scenes as a list without duplicates, in the order they were first shown.
 */
#include "game/core/save/CinematicsSave.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"

namespace vexa {

void CinematicsSave::SetCinematicShown(CinematicType type) {
    // The search before the push keeps entries unique, so marking the same cut-scene twice leaves
    // the list unchanged.
    if (!WasCinematicShown(type)) _shownCinematics.push_back(type);
}

bool CinematicsSave::WasCinematicShown(CinematicType type) const {
    return std::find(_shownCinematics.begin(), _shownCinematics.end(), type) != _shownCinematics.end();
}

void CinematicsSave::Reflect(engine::TypeBuilder<CinematicsSave>& t) {
    t.Field("_shownCinematics", &CinematicsSave::_shownCinematics);
}

namespace {
const engine::TypeRegistrar<CinematicsSave> registrar("CinematicsSave");
}

}  // namespace vexa
