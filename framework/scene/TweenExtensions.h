// Recurring uses of tweens: showing or hiding an object with a scale animation, and destroying or deactivating an
// object when a tween completes.
#pragma once

#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"

namespace engine {
class Object;
class SceneObject;
class Transform;
}  // namespace engine

namespace vexa {

class TweenExtensions {
public:
    static constexpr float kToggleDuration = 0.25f;

    // On: (when handleGOActivation) activates the object and grows the node from scale 0 to defaultScale (ease
    // OutBack when unset). Off: shrinks it to 0 from where it stands (InBack when unset) and, when
    // handleGOActivation, deactivates the object once the shrink completes. Either kills the node's running tweens
    // first, without completing them.
    static engine::Tween ToggleWithScaleAnim(engine::Transform& node, bool on, bool handleGOActivation = true,
                                             float defaultScale = 1.0f, engine::Ease ease = engine::Ease::Unset);
    // Each replaces the completion callback set before.
    static engine::Tween DestroyOnComplete(engine::Tween tween, engine::Object& object);
    static engine::Tween DisableOnComplete(engine::Tween tween, engine::SceneObject& object);
};

}  // namespace vexa
