/*
 * Builds one sequence on the first enable and rewinds that same sequence on later ones, driving
 * the alpha of an Image or, failing that, a CanvasGroup.
 */
#include "framework/ui/elements/FadeInOut.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/UITweens.h"

namespace vexa {

void FadeInOut::OnEnable() {
    if (!initialized) {
        Build();
        return;
    }
    if (!_tween.IsActive()) return;
    _tween.Complete();
    _tween.Restart();
    _tween.Play();
}

void FadeInOut::Build() {
    _image = engine::Ref<engine::Image>(GetComponent<engine::Image>());
    _canvasGroup = engine::Ref<engine::CanvasGroup>(GetComponent<engine::CanvasGroup>());
    // Set before the component check, so an object with neither component is not searched again on
    // later enables.
    initialized = true;
    engine::Tween in;
    engine::Tween out;
    if (engine::Image* image = _image.Get()) {
        image->SetAlpha(0.0f);
        in = UITweens::Fade(*image, 1.0f, inDuration).From(0.0f);
        out = UITweens::Fade(*image, 0.0f, outDuration);
    } else if (engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(0.0f);
        in = UITweens::Fade(*group, 1.0f, inDuration).From(0.0f);
        out = UITweens::Fade(*group, 0.0f, outDuration);
    } else {
        return;
    }
    _tween = engine::Tweens::NewSequence();
    // Both times count from the sequence's start: delayIn 1, inDuration 0.5 and keepVisibleFor 3
    // fade in from 1 to 1.5 and out from 4. Auto-kill is off because OnEnable needs the finished
    // sequence to replay it.
    _tween.Insert(delayIn, in).Insert(delayIn + keepVisibleFor, out).SetAutoKill(false).SetTarget(this);
    if (loop) _tween.SetLoops(-1);
}

void FadeInOut::Reflect(engine::TypeBuilder<FadeInOut>& t) {
    t.Field("delayIn", &FadeInOut::delayIn)
        .Field("keepVisibleFor", &FadeInOut::keepVisibleFor)
        .Field("inDuration", &FadeInOut::inDuration)
        .Field("outDuration", &FadeInOut::outDuration)
        .Field("loop", &FadeInOut::loop);
}

namespace {
const engine::TypeRegistrar<FadeInOut> registrar("FadeInOut");
}

}  // namespace vexa
