/*
 * Works out a level index from the saved power that matches the attachment kind and has
 * AttachmentSwapperByIndex show that level. This runs each time the component is enabled, so a
 * reopened preview is current; a change while it stays open needs another call to
 * UpdateAttachments.
 */
#include "game/actors/player/VirtualPlayerAttachments.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/actors/player/Player.h"

namespace vexa {

void VirtualPlayerAttachments::UpdateAttachments() {
    int index = 0;
    if (_attachmentType == AttachmentType::GearPowerAttachment) index = Player::GearPowerIndex();
    // The same index as the playable creature's, so the preview never shows the level before.
    if (_attachmentType == AttachmentType::BreakPowerAttachment) index = Player::BreakPowerIndex();
    AttachmentSwapperByIndex::ShowLevel(_attachments, _attachmentsMap, index);
}

void VirtualPlayerAttachments::Reflect(engine::TypeBuilder<VirtualPlayerAttachments>& t) {
    t.Field("_attachments", &VirtualPlayerAttachments::_attachments)
        .Field("_attachmentsMap", &VirtualPlayerAttachments::_attachmentsMap)
        .Field("_attachmentType", &VirtualPlayerAttachments::_attachmentType);
}

namespace {
const engine::TypeRegistrar<VirtualPlayerAttachments> registrar("VirtualPlayerAttachments");
}

}  // namespace vexa
