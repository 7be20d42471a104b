// `UINewFennikUnlocked`: the banner of the nest upgrade's claim result that announces a minion type the level unlocked.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/config/SpriteRef.h"
#include "game/core/types/AgentType.h"

namespace vexa {

class UINewFennikUnlocked : public engine::Component {
public:
    static constexpr const char* LabelFormat = "{0}\nUNLOCKED!";

    void Show(AgentType type);
    void Hide();

    const SpriteRef& iconName() const { return _iconName; }

    static void Reflect(engine::TypeBuilder<UINewFennikUnlocked>& t);

private:
    engine::Ref<engine::Image> _fennikIcon;
    engine::Ref<engine::Text> _unlockedLabel;
    SpriteRef _iconName;
};

}  // namespace vexa
