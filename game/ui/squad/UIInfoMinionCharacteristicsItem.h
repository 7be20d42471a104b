// `UIInfoMinionCharacteristicsItem`: one characteristic line of a minion with its level; lines not yet open say so
// when tapped.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Text.h"

namespace vexa {

class UIInfoMinionCharacteristicsItem : public engine::Component {
public:
    void SetLevel(int level);
    // Lines have no states of their own yet.
    void SetState(int) {}
    // Bound to the line's button in the template.
    void OnClick();

    static void Reflect(engine::TypeBuilder<UIInfoMinionCharacteristicsItem>& t);

private:
    engine::Ref<engine::Text> _levelText;
};

}  // namespace vexa
