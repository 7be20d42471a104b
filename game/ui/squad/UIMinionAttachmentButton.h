// `UIMinionAttachmentButton`: the icon of one minion attachment, locked until the minion has levelled past the
// attachment's level, as the minion's own sets are compared with its level - 1.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/config/SpriteRef.h"
#include "game/core/types/AgentType.h"

namespace vexa {

class UIMinionAttachmentButton : public engine::Component {
public:
    void OnEnable() override;
    // Bound to the button in the template: only a locked icon takes taps.
    void OnClick();

    bool locked() const { return _isLocked; }
    const SpriteRef& attachmentIconName() const { return _attachmentIconName; }

    static void Reflect(engine::TypeBuilder<UIMinionAttachmentButton>& t);

private:
    engine::Ref<engine::SceneObject> _locked;
    engine::Ref<engine::SceneObject> _unlocked;
    engine::Ref<engine::Button> _button;
    int _requiredLevel = 0;
    engine::Ref<engine::Image> _attachmentImage;
    AgentType _minionType{};
    bool _isLocked = true;
    SpriteRef _attachmentIconName;
};

}  // namespace vexa
