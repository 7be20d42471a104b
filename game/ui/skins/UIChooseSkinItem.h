// `UIChooseSkinItem`: one look in the skin chooser: its picture (tinted while locked), its name and the button's
// locked, choosable and worn looks; a click asks the chooser to act on it.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/config/SkinData.h"
#include "game/core/config/SpriteRef.h"
#include "game/core/types/SkinState.h"

namespace vexa {

class UIChooseSkinPanel;

class UIChooseSkinItem : public engine::Component {
public:
    void Init(UIChooseSkinPanel* panel, const SkinData& data, SkinState state);
    void Refresh(SkinState state);
    void OnClick();

    vexa::SkinType SkinType() const { return _data.SkinType(); }
    bool UnlockedByDefault() const { return _data.UnlockedByDefault(); }
    const SkinData& data() const { return _data; }
    SkinState state() const { return _state; }
    std::string name() const;
    const SpriteRef& iconSprite() const { return _iconSprite; }
    engine::Color imageColor() const;

    static void Reflect(engine::TypeBuilder<UIChooseSkinItem>& t);

private:
    engine::Ref<engine::Image> _skinImage;
    engine::Color _lockColor{0.3f, 0.3f, 0.3f, 1.0f};
    engine::Ref<engine::SceneObject> _lockObject;
    engine::Ref<engine::SceneObject> _selectedBgObject;
    engine::Ref<engine::Text> _skinName;
    engine::Ref<engine::SceneObject> _buttonLockedState;
    engine::Ref<engine::SceneObject> _buttonActiveState;
    engine::Ref<engine::SceneObject> _buttonSelectedState;
    SkinState _state = SkinState::Locked;
    SkinData _data;
    SpriteRef _iconSprite;
    engine::Ref<UIChooseSkinPanel> _panel;
};

}  // namespace vexa
