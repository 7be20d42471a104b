// `VirtualPlayerAttachments`: the gear or break-power attachments of the saved levels on the player's preview in the
// interface, the same groups the playable creature shows.
#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/actors/player/AttachmentSwapper.h"

namespace vexa {

class VirtualPlayerAttachments : public engine::Component {
public:
    // The entry of the saved level's index: gear power - 1, break power - 1, 0 for the other kinds.
    void UpdateAttachments();

    void OnEnable() override { UpdateAttachments(); }

    static void Reflect(engine::TypeBuilder<VirtualPlayerAttachments>& t);

private:
    std::vector<AttachmentSetArray> _attachments;
    std::map<AttachmentSet, AttachmentArray> _attachmentsMap;
    AttachmentType _attachmentType = AttachmentType::All;
};

}  // namespace vexa
