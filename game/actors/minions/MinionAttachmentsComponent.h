// `MinionAttachmentsComponent`: shows on a living minion the attachment set of its level and follows its level-ups.
#pragma once

#include <vector>

#include "engine/reflect/TypeBuilderFwd.h"
#include "game/actors/agents/AgentComponent.h"
#include "game/actors/minions/MinionAttachment.h"

namespace vexa {

class MinionAttachmentsComponent : public AgentComponent {
public:
    void Init(AIAgent& agent) override;
    void UpdateMinionAttachments(int currentLevel);
    void DisableAllAttachments();

    static void Reflect(engine::TypeBuilder<MinionAttachmentsComponent>& t);

protected:
    void SubscribeListeners() override;
    void UnsubscribeListeners() override;

private:
    std::vector<MinionAttachment> _minionAttachments;
};

}  // namespace vexa
