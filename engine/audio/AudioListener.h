// The ears of the scene: 3D sources are heard from the first enabled listener, in creation order.
#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {

class AudioListener : public Component {
public:
    AudioListener();
    ~AudioListener() override;

    // The listener the output hears through; null when none is active and enabled (then the world origin hears).
    static AudioListener* Active();

    static void Reflect(TypeBuilder<AudioListener>& t);
};

}  // namespace engine
