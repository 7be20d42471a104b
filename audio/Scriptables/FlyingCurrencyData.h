// The spawn and count sounds of flying currencies and items, by item id, with defaults for the rest.
#pragma once

#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class SoundEffect;

class FlyingCurrencyData : public engine::DataAsset {
public:
    struct FlyingResourceSounds {
        engine::Ref<SoundEffect> spawn;
        engine::Ref<SoundEffect> count;
        static void Reflect(engine::TypeBuilder<FlyingResourceSounds>& t);
    };
    struct ItemSoundPair {
        std::string itemId;
        FlyingResourceSounds sound;
        static void Reflect(engine::TypeBuilder<ItemSoundPair>& t);
    };

    FlyingCurrencyData();
    ~FlyingCurrencyData() override;

    FlyingResourceSounds DefaultsSounds;
    std::vector<ItemSoundPair> flyingResourceMappings;

    // The first mapping of `itemId` (exact) supplies its sound; none, or a mapped sound that is none: the default's.
    SoundEffect* SpawnSound(const std::string& itemId) const;
    SoundEffect* CountSound(const std::string& itemId) const;

    static void Reflect(engine::TypeBuilder<FlyingCurrencyData>& t);
};

}  // namespace vexa
