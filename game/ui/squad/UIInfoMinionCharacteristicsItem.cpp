/*
 * Writes a level into one characteristic line and answers its taps with the shared locked notice.
 */
#include "game/ui/squad/UIInfoMinionCharacteristicsItem.h"

#include <string>

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/ui/squad/SquadLookups.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<UIInfoMinionCharacteristicsItem> registrar("UIInfoMinionCharacteristicsItem");
}

void UIInfoMinionCharacteristicsItem::SetLevel(int level) {
    if (engine::Text* text = _levelText.Get()) text->SetText(std::to_string(level));
}

// Each tap gives the notice, whatever level is shown, since the line keeps no state to test. The
// line passes itself so the text starts from it.
void UIInfoMinionCharacteristicsItem::OnClick() {
    SquadLookups::SayLocked(*this);
}

void UIInfoMinionCharacteristicsItem::Reflect(engine::TypeBuilder<UIInfoMinionCharacteristicsItem>& t) {
    t.Field("_levelText", &UIInfoMinionCharacteristicsItem::_levelText)
        .Method("OnClick", &UIInfoMinionCharacteristicsItem::OnClick);
}

}  // namespace vexa
