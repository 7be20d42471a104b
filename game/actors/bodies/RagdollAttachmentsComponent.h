// `RagdollAttachmentsComponent`: hangs the agent's pooled props on its ragdoll's bones while it lives and drops them
// when it dies; a dropped prop goes back to its pool a few real seconds later, pause or not.
#pragma once

#include <map>

#include "engine/core/Ref.h"
#include "game/actors/agents/AgentComponent.h"
#include "game/actors/bodies/RagdollComponent.h"

namespace engine {
class Template;
}

namespace vexa {

class CarryItem;

class RagdollAttachmentsComponent : public AgentComponent {
public:
    using BodyPart = RagdollComponent::BodyPart;

    void Init(AIAgent& agent) override;

    // One prop per part: a prop already on the part goes back to its pool first.
    void AttachItem(BodyPart part, const engine::Template* itemTemplate);
    void DetachAll();
    void Detach(CarryItem& item, const engine::Template* itemTemplate);

    // The prop on the part now; null when none.
    CarryItem* ItemOn(BodyPart part) const;

    static void Reflect(engine::TypeBuilder<RagdollAttachmentsComponent>& t);

protected:
    void OnAgentDied(Target& target) override;

private:
    static void ReturnToPool(CarryItem& item, const engine::Template* itemTemplate);

    std::map<BodyPart, engine::Ref<engine::Template>> _attachments;
    float _disappearDelay = 5.0f;
    engine::Ref<RagdollComponent> _ragdoll;
    std::map<BodyPart, engine::Ref<CarryItem>> _initializedItems;
    std::map<BodyPart, engine::Ref<engine::Template>> _templates;
};

}  // namespace vexa
