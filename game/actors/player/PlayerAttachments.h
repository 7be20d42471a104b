// `PlayerAttachments`: the attachments that show the player's break, gear and AI power levels. Only the calls the
// player makes so far; the attachments themselves come later.
#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class Player;

class PlayerAttachments : public engine::Component {
public:
    enum class AttachmentType { All, BreakPowerAttachment, GearPowerAttachment, AIPowerAttachment };

    virtual void Init(Player& player);
    virtual void UpdateAttachments(AttachmentType type, bool animate);

    static void Reflect(engine::TypeBuilder<PlayerAttachments>& t);
};

}  // namespace vexa
