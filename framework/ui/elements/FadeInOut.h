// A timed appearance: invisible for a while, fade in, stay, fade out; optionally over and over. The sequence is
// built at the first enable and replayed from its start on every later one.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace vexa {

class FadeInOut : public engine::Component {
public:
    float delayIn = 0.0f;
    float keepVisibleFor = 0.0f;
    float inDuration = 0.0f;
    float outDuration = 0.0f;
    bool loop = false;

    void OnEnable() override;
    const engine::Sequence& tween() const { return _tween; }

    static void Reflect(engine::TypeBuilder<FadeInOut>& t);

private:
    void Build();

    engine::Sequence _tween;
    bool initialized = false;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Image> _image;
};

}  // namespace vexa
