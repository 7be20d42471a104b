// Runs authored actions when one cut-scene, or any of them, starts and ends.
#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/EventList.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/core/types/CinematicType.h"

namespace vexa {

class CinematicEvents : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

    static void Reflect(engine::TypeBuilder<CinematicEvents>& t);

private:
    void OnCinematicStarted(CinematicType type);
    void OnCinematicEnded(CinematicType type);
    bool Follows(CinematicType type) const;

    // Unset follows every cut-scene.
    CinematicType _targetCinematic = CinematicType::Unset;
    engine::EventList _onCinematicStart;
    engine::EventList _onCinematicEnd;
};

}  // namespace vexa
