// A registered scene object that a quest camera reveal can show: the camera looks at its reveal target while its
// authored reveal events run and its delay passes.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/EventList.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/actors/camera/IQuestRevealObject.h"
#include "game/core/types/ObjectRevealQuestId.h"

namespace vexa {

class QuestRevealObject : public engine::Component, public IQuestRevealObject {
public:
    ObjectRevealQuestId Id() const { return _id; }
    engine::Transform* RevealTarget() const override;
    // The reveal events, then the delay in game time.
    engine::Routine Reveal() override;

    void Awake() override;
    void OnDestroy() override;

    static void Reflect(engine::TypeBuilder<QuestRevealObject>& t);

private:
    engine::EventList _onRevealEvent;
    float _onRevealDelay = 0.0f;
    engine::Ref<engine::Transform> _revealTarget;
    ObjectRevealQuestId _id = ObjectRevealQuestId::LavaPit;
};

}  // namespace vexa
