// Plays one clip drawn at random from a list on the object's legacy clip player, each time it is enabled.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class AnimationClip;
class LegacyAnimation;
}  // namespace engine

namespace vexa {

class PlayRandomAnimFromList : public engine::Component {
public:
    // Gets (or adds) the player, switches its automatic playing off and adds every clip under its own name.
    void InitClips();
    void PlayRandomClip();

    void Awake() override;
    void OnEnable() override;

    static void Reflect(engine::TypeBuilder<PlayRandomAnimFromList>& t);

    std::vector<engine::Ref<engine::AnimationClip>> animations;
    bool playWhenEnabled = true;

private:
    engine::Ref<engine::LegacyAnimation> _animation;
};

}  // namespace vexa
