// `AttachmentType`: which of the player's levels an attachment rule follows; `All` asks every rule.
#pragma once

namespace vexa {

enum class AttachmentType : int {
    All = 0,
    BreakPowerAttachment = 1,
    GearPowerAttachment = 2,
    AIPowerAttachment = 3,
};

}  // namespace vexa
