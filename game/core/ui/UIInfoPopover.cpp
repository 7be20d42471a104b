/*
 * Fills the bubble's icon, title and description and then shows it at the given position. A part
 * whose reference is empty is skipped, so a layout may leave out any of the three.
 */
#include "game/core/ui/UIInfoPopover.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void UIInfoPopover::SetupAndShow(const engine::Vector3& position, engine::Sprite* icon, const std::string& title,
                                 const std::string& description) {
    if (engine::Image* image = _icon.Get()) image->SetSprite(icon);
    if (engine::Text* label = _titleLabel.Get()) label->SetText(title);
    if (engine::Text* label = _descriptionLabel.Get()) label->SetText(description);
    // Comes last, so that the bubble is shown with the new content and not with what an earlier
    // call left in it.
    Show(position);
}

void UIInfoPopover::Reflect(engine::TypeBuilder<UIInfoPopover>& t) {
    t.Base<Popover>()
        .Field("_icon", &UIInfoPopover::_icon)
        .Field("_titleLabel", &UIInfoPopover::_titleLabel)
        .Field("_descriptionLabel", &UIInfoPopover::_descriptionLabel);
}

namespace {
const engine::TypeRegistrar<UIInfoPopover> registrar("UIInfoPopover");
}

}  // namespace vexa
