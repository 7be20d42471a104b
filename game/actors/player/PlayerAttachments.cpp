#include "game/actors/player/PlayerAttachments.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void PlayerAttachments::Init(Player&) {}

void PlayerAttachments::UpdateAttachments(AttachmentType, bool) {}

void PlayerAttachments::Reflect(engine::TypeBuilder<PlayerAttachments>&) {}

namespace {
const engine::TypeRegistrar<PlayerAttachments> registrar("PlayerAttachments");
}

}  // namespace vexa
