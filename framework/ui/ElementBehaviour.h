// The common base of the three kinds of interface element (panels, pop-ups, popovers); the interface manager
// keeps its one instance of each element class under this type.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class ElementBehaviour : public engine::Component {
public:
    ~ElementBehaviour() override = 0;

    // Whether a show or hide animation of any element is still running: the device back key waits for it, so that
    // one press never reaches a screen that is already on its way out, or the one under it.
    static bool AnyTransitionRunning();
    static void ResetForTests();

    static void Reflect(engine::TypeBuilder<ElementBehaviour>& t);

protected:
    // Counts the animation as a transition until it completes or is killed.
    static void TrackTransition(const engine::Tween& animation);

    // A show or hide: with `animate`, runs the element's animation and calls `done` at its end (while the element
    // lives) and returns the animation; without, stops whatever animation of the element is running — an earlier
    // opposite transition would otherwise undo this one when it ends — and calls `done` now.
    template <class Self>
    static engine::Sequence Transition(Self& self, bool animate, engine::Sequence (Self::*create)(),
                                       void (Self::*done)()) {
        if (!animate) {
            engine::Tweens::Kill(&self.transform());
            (self.*done)();
            return engine::Sequence();
        }
        engine::Sequence animation = (self.*create)();
        const engine::Ref<Self> ref(&self);
        animation.OnComplete([ref, done] {
            if (Self* s = ref.Get()) (s->*done)();
        });
        TrackTransition(animation);
        return animation;
    }
};

}  // namespace vexa
