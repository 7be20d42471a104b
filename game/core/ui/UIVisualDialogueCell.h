// One picture of a picture speech bubble.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace vexa {

class UIVisualDialogueCell : public engine::Component {
public:
    // Both values are applied on each call, so the ratio setting of an earlier call does not carry
    // over to the next picture.
    void SetDialogueImage(engine::Sprite* picture, bool preserveRatio);
    engine::Image* dialogueImage() const { return _dialogueImage.Get(); }

    static void Reflect(engine::TypeBuilder<UIVisualDialogueCell>& t);

private:
    engine::Ref<engine::Image> _dialogueImage;
};

}  // namespace vexa
