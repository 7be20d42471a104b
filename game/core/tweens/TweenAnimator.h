// Plays an authored sequence of tweens: each entry after everything before it, or together with the entry before.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/tween/Sequence.h"
#include "game/core/tweens/TweenElement.h"

namespace vexa {

class TweenAnimator : public engine::Component {
public:
    // Kills the running sequence where it stands (without completing it) and starts the entries anew.
    void Play();
    void OnEnable() override;

    bool isPlaying() const { return _sequence.IsPlaying(); }
    static void Reflect(engine::TypeBuilder<TweenAnimator>& t);

    std::vector<std::unique_ptr<TweenElement>> _animationElements;
    bool _playWhenEnabled = false;
    bool _timeScaleIndependent = false;

private:
    engine::Sequence _sequence;
};

}  // namespace vexa
