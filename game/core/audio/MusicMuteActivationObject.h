// While its object is enabled the music is silenced through the mixer's music adjuster.
#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class MusicMuteActivationObject : public engine::Component {
public:
    static constexpr const char* kParameter = "MusicVolAdjuster";

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::TypeBuilder<MusicMuteActivationObject>& t);
};

}  // namespace vexa
