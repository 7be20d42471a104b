// `PlayerAttachmentsEffects`: the particles of the player's hands, feet, tail and spin, played by animation events
// once the saved break power has grown the matching attachments.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class ParticleSystem;
}

namespace vexa {

class PlayerAttachmentsEffects : public engine::Component {
public:
    // Index 0 is the left one.
    void PlayHandVfx(int handIndex);
    void PlayFootVfx(int footIndex);
    void PlayTailVfx(int tailIndex);
    void PlaySpinVfx();

    static void Reflect(engine::TypeBuilder<PlayerAttachmentsEffects>& t);

private:
    engine::Ref<engine::ParticleSystem> _leftHandVfx;
    engine::Ref<engine::ParticleSystem> _rightHandVfx;
    engine::Ref<engine::ParticleSystem> _leftFootVfx;
    engine::Ref<engine::ParticleSystem> _rightFootVfx;
    engine::Ref<engine::ParticleSystem> _leftTailVfx;
    engine::Ref<engine::ParticleSystem> _rightTailVfx;
    engine::Ref<engine::ParticleSystem> _spinVfx;
};

}  // namespace vexa
