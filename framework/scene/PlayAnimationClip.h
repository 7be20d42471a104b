// Plays one clip on the object's legacy clip player, on its first frame or when asked.
#pragma once

#include "engine/anim/AnimationTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class AnimationClip;
class LegacyAnimation;
}  // namespace engine

namespace vexa {

class PlayAnimationClip : public engine::Component {
public:
    // Adds the clip under its name (making it the default) when the player has none of that name, then plays the
    // default clip.
    void Play();
    void Start() override;

    static void Reflect(engine::TypeBuilder<PlayAnimationClip>& t);

    engine::Ref<engine::AnimationClip> clip;
    engine::WrapMode wrapMode = engine::WrapMode::Default;
    bool automatically = true;

private:
    engine::Ref<engine::LegacyAnimation> _animation;
};

}  // namespace vexa
