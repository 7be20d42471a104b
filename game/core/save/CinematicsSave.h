// `CinematicsSave` (key "CINEMATICS_SAVE"): the cut-scenes already shown (each plays once per save).
#pragma once

#include <vector>

#include "game/core/types/CinematicType.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class CinematicsSave {
public:
    // Adds it once.
    void SetCinematicShown(CinematicType type);
    bool WasCinematicShown(CinematicType type) const;
    const std::vector<CinematicType>& ShownCinematics() const { return _shownCinematics; }

    bool operator==(const CinematicsSave&) const = default;
    static void Reflect(engine::TypeBuilder<CinematicsSave>& t);

private:
    std::vector<CinematicType> _shownCinematics;
};

}  // namespace vexa
