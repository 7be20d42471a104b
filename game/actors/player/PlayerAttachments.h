// `PlayerAttachments`: the attachment objects that show the player's break, gear and AI power levels, switched by
// its attachment rules.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/actors/player/AttachmentSet.h"
#include "game/actors/player/AttachmentSwapper.h"
#include "game/actors/player/AttachmentType.h"

namespace vexa {

class Player;

class PlayerAttachments : public engine::Component {
public:
    using AttachmentType = vexa::AttachmentType;
    using AttachmentSet = vexa::AttachmentSet;

    // Keeps the player and shows every rule's attachments, without animation.
    virtual void Init(Player& player);
    // `All` runs every rule; another type only the first rule of that type.
    virtual void UpdateAttachments(AttachmentType type, bool animate);

    void OnEnable() override;

    static void Reflect(engine::TypeBuilder<PlayerAttachments>& t);

private:
    bool _swapOnEnable = false;
    std::vector<std::unique_ptr<AttachmentSwapper>> _attachmentSwappers;
    engine::Ref<Player> _player;
};

}  // namespace vexa
