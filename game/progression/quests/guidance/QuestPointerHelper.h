// The pointer guide: its markers are hidden while a hunt is played, since the quest's targets are in the base.
#pragma once

#include "game/progression/quests/guidance/QuestHelper.h"

namespace vexa {

class QuestPointerHelper : public QuestHelper {
public:
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::TypeBuilder<QuestPointerHelper>& t);

protected:
    // A quest can start while a hunt is played (its claim reached the banner in the hunt's view): its pointers wait
    // hidden for the way home like the others.
    void OnMarkerShown(engine::Transform& marker) override;

private:
    void OnHuntEntered();
    void OnHuntExited();
    void SetMarkersActive(bool value);
};

}  // namespace vexa
