// Which ambient preset each kind of area uses, and the kind of area where no marked one is found.
#pragma once

#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class AmbientSoundPreset;
class AmbientTriggerType;

class AmbientAreaSoundData : public engine::DataAsset {
public:
    struct AmbientSound {
        engine::Ref<AmbientTriggerType> AreaType;
        engine::Ref<AmbientSoundPreset> SoundPreset;
        static void Reflect(engine::TypeBuilder<AmbientSound>& t);
    };

    AmbientAreaSoundData();
    ~AmbientAreaSoundData() override;

    engine::Ref<AmbientTriggerType> DefaultType;
    std::vector<AmbientSound> AmbientSounds;

    // The preset of the first row of `areaType`; false without one.
    bool TryGetAmbPreset(const AmbientTriggerType* areaType, AmbientSoundPreset*& preset) const;

    static void Reflect(engine::TypeBuilder<AmbientAreaSoundData>& t);
};

}  // namespace vexa
