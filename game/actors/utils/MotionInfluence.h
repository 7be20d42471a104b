// `MotionInfluence`: settles a procedural tail or spine after a jump by muting its motion influence for a moment.
#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace vexa {

class MotionInfluence {
public:
    static constexpr float kRestoreAfter = 1.0f;

    // Mutes the animator's motion influence and puts it back after a second of real time. A mute while a restore
    // is pending keeps the value from before the first one, not the muted 0. `remembered` is -1 while nothing is
    // pending; its owner kills the animator's tweens when it goes, so `remembered` outlives the restore.
    template <class A>
    static void MuteForAMoment(A& animator, float& remembered) {
        if (remembered < 0.0f) remembered = animator.MotionInfluence;
        animator.MotionInfluence = 0.0f;
        engine::Tweens::Kill(&animator);
        engine::Ref<A> ref(&animator);
        engine::Tweens::DelayedCall(
            kRestoreAfter,
            [ref, &remembered] {
                if (A* a = ref.Get()) a->MotionInfluence = remembered;
                remembered = -1.0f;
            },
            true)
            .SetTarget(&animator);
    }
};

}  // namespace vexa
