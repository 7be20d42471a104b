// On the loading overlay: the mixer's loading state while it shows.
#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class AudioLoadingMuteObject : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::TypeBuilder<AudioLoadingMuteObject>& t);
};

}  // namespace vexa
