/*
 * Applies a sprite and its aspect setting to the cell's image together, and leaves everything as
 * it is when the cell has no image.
 */
#include "game/core/ui/UIVisualDialogueCell.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void UIVisualDialogueCell::SetDialogueImage(engine::Sprite* picture, bool preserveRatio) {
    engine::Image* image = _dialogueImage.Get();
    if (image == nullptr) return;
    image->SetSprite(picture);
    image->SetPreserveAspect(preserveRatio);
}

void UIVisualDialogueCell::Reflect(engine::TypeBuilder<UIVisualDialogueCell>& t) {
    t.Field("_dialogueImage", &UIVisualDialogueCell::_dialogueImage);
}

namespace {
const engine::TypeRegistrar<UIVisualDialogueCell> registrar("UIVisualDialogueCell");
}

}  // namespace vexa
