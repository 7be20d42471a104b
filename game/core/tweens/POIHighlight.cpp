/*
 * Starts one endless tween on the height of the chosen object; after Start the tween does all the
 * work and the component needs no update.
 */
#include "game/core/tweens/POIHighlight.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/tween/Tweens.h"

namespace vexa {

void POIHighlight::Start() {
    engine::SceneObject* object = animateObject.Get();
    if (object == nullptr) return;
    engine::Transform& node = object->transform();
    // The callbacks check this reference on each step, because the object may be destroyed while
    // the tween is running.
    engine::Ref<engine::Transform> held(&node);
    // Goes from the height found at the start to 0.325 in 0.75 s and back again, so a full breath
    // takes 1.5 s.
    engine::Tweens::To([held] { return held ? held->localScale().y : 0.0f; },
                       [held](float y) {
                           if (!held) return;
                           // Reads the current scale and replaces only y, so changes made
                           // elsewhere to x and z are kept.
                           engine::Vector3 scale = held->localScale();
                           scale.y = y;
                           held->SetLocalScale(scale);
                       },
                       kPulseHeight, kPulseDuration)
        .SetTarget(&node)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void POIHighlight::Reflect(engine::TypeBuilder<POIHighlight>& t) {
    t.Field("animateObject", &POIHighlight::animateObject);
}

namespace {
const engine::TypeRegistrar<POIHighlight> registrar("POIHighlight");
}  // namespace

}  // namespace vexa
