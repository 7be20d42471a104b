// Hands an audio source the playback engine does not own to the pause module while its object is enabled.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class AudioSource;
}

namespace vexa {

class AudioSourceHelper : public engine::Component {
public:
    engine::Ref<engine::AudioSource> _audioSource;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::TypeBuilder<AudioSourceHelper>& t);

protected:
    void Register();

private:
    bool started_ = false;
};

}  // namespace vexa
