/*
 * Runs the authored swappers against the kept player, without animation on Init and, when the flag
 * is set, on each enable. Both go through UpdateAttachments, which hands every chosen swapper the
 * player and the animate flag.
 */
#include "game/actors/player/PlayerAttachments.h"

#include "engine/reflect/Reflect.h"
#include "game/actors/player/Player.h"

namespace vexa {

void PlayerAttachments::Init(Player& player) {
    _player = &player;
    UpdateAttachments(AttachmentType::All, false);
}

void PlayerAttachments::UpdateAttachments(AttachmentType type, bool animate) {
    for (const std::unique_ptr<AttachmentSwapper>& swapper : _attachmentSwappers) {
        // An empty slot in the authored list is passed over, so it does not hide the rules after
        // it.
        if (swapper == nullptr) continue;
        if (type != AttachmentType::All && type != swapper->attachmentType) continue;
        swapper->Swap(_player.Get(), animate);
        // A later rule of the same type is therefore reached only through All.
        if (type != AttachmentType::All) return;
    }
}

void PlayerAttachments::OnEnable() {
    if (_swapOnEnable) UpdateAttachments(AttachmentType::All, false);
}

void PlayerAttachments::Reflect(engine::TypeBuilder<PlayerAttachments>& t) {
    t.Field("_swapOnEnable", &PlayerAttachments::_swapOnEnable)
        .Field("_attachmentSwappers", &PlayerAttachments::_attachmentSwappers)
        .Field("_player", &PlayerAttachments::_player);
}

namespace {
const engine::TypeRegistrar<PlayerAttachments> registrar("PlayerAttachments");
}

}  // namespace vexa
