// `VirtualMinionAttachments`: shows on an interface preview of a minion type the attachment set of its saved level.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/actors/minions/MinionAttachment.h"
#include "game/core/types/AgentType.h"

namespace vexa {

class VirtualMinionAttachments : public engine::Component {
public:
    void OnEnable() override;
    void UpdateMinionAttachments(int currentLevel);
    // The minion info pop-up shows the bare model.
    void DisableAllAttachments();

    static void Reflect(engine::TypeBuilder<VirtualMinionAttachments>& t);

private:
    AgentType _agentType{};
    std::vector<MinionAttachment> _minionAttachments;
    bool _updateAttachments = true;
};

}  // namespace vexa
