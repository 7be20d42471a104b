// `PointOfInterestQuest`: a quest kind counting visits of one point of interest.
#pragma once

#include "game/core/config/Quest.h"
#include "game/core/types/PointOfInterestId.h"

namespace vexa {

class PointOfInterestQuest : public Quest {
public:
    vexa::PointOfInterestId PointOfInterestId() const { return _pointOfInterestId; }
    bool CompleteOnReveal() const { return _completeOnReveal; }

    static void Reflect(engine::TypeBuilder<PointOfInterestQuest>& t);

private:
    vexa::PointOfInterestId _pointOfInterestId = vexa::PointOfInterestId::BaseNestPOI;
    bool _completeOnReveal = false;
};

}  // namespace vexa
