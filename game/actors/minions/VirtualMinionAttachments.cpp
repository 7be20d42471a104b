/*
 * Chooses a preview's attachments by level, handing its own list to the static helpers of
 * MinionAttachment. The level is read on enabling and no level event is followed, so a later level
 * shows at the next enabling or through a direct UpdateMinionAttachments call.
 */
#include "game/actors/minions/VirtualMinionAttachments.h"

#include "engine/reflect/Reflect.h"
#include "game/core/level/MinionEvents.h"

namespace vexa {

void VirtualMinionAttachments::OnEnable() {
    // With the flag off, enabling the object does not undo an earlier DisableAllAttachments.
    if (_updateAttachments) UpdateMinionAttachments(MinionEvents::GetMinionLevel(_agentType));
}

void VirtualMinionAttachments::UpdateMinionAttachments(int currentLevel) {
    MinionAttachment::UpdateMinionAttachments(_minionAttachments, currentLevel);
}

void VirtualMinionAttachments::DisableAllAttachments() {
    MinionAttachment::DisableAllAttachments(_minionAttachments);
}

void VirtualMinionAttachments::Reflect(engine::TypeBuilder<VirtualMinionAttachments>& t) {
    t.Field("_agentType", &VirtualMinionAttachments::_agentType)
        .Field("_minionAttachments", &VirtualMinionAttachments::_minionAttachments)
        .Field("_updateAttachments", &VirtualMinionAttachments::_updateAttachments)
        .Method("DisableAllAttachments", &VirtualMinionAttachments::DisableAllAttachments);
}

namespace {
const engine::TypeRegistrar<VirtualMinionAttachments> registrar("VirtualMinionAttachments");
}

}  // namespace vexa
