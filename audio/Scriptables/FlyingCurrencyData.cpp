/*
 * Picks the spawn or count sound for an item id, and registers the asset and its two nested types
 * with reflection. SpawnSound and CountSound differ only in the member pointer they hand to
 * Choose, so both keep to one lookup rule. The result can still be null, when the default has no
 * sound either.
 */
#include "audio/Scriptables/FlyingCurrencyData.h"

#include "audio/Scriptables/SoundEffect.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

namespace {
// `which` selects spawn or count, so the fallback is decided for each sound alone: a row with only
// a spawn sound answers SpawnSound itself and leaves CountSound to DefaultsSounds.
SoundEffect* Choose(const FlyingCurrencyData& data, const std::string& itemId,
                    engine::Ref<SoundEffect> FlyingCurrencyData::FlyingResourceSounds::*which) {
    for (const FlyingCurrencyData::ItemSoundPair& pair : data.flyingResourceMappings) {
        if (pair.itemId != itemId) continue;
        if (SoundEffect* mapped = (pair.sound.*which).Get()) return mapped;
        // The first matching row settles it, even with an empty sound: given rows (gem, none) and
        // (gem, chime), the second is not reached and the default is returned.
        break;
    }
    return (data.DefaultsSounds.*which).Get();
}
}  // namespace

FlyingCurrencyData::FlyingCurrencyData() = default;
FlyingCurrencyData::~FlyingCurrencyData() = default;

SoundEffect* FlyingCurrencyData::SpawnSound(const std::string& itemId) const {
    return Choose(*this, itemId, &FlyingResourceSounds::spawn);
}

SoundEffect* FlyingCurrencyData::CountSound(const std::string& itemId) const {
    return Choose(*this, itemId, &FlyingResourceSounds::count);
}

void FlyingCurrencyData::FlyingResourceSounds::Reflect(engine::TypeBuilder<FlyingResourceSounds>& t) {
    t.Field("spawn", &FlyingResourceSounds::spawn).Field("count", &FlyingResourceSounds::count);
}

void FlyingCurrencyData::ItemSoundPair::Reflect(engine::TypeBuilder<ItemSoundPair>& t) {
    t.Field("itemId", &ItemSoundPair::itemId).Field("sound", &ItemSoundPair::sound);
}

void FlyingCurrencyData::Reflect(engine::TypeBuilder<FlyingCurrencyData>& t) {
    t.Field("DefaultsSounds", &FlyingCurrencyData::DefaultsSounds)
        .Field("flyingResourceMappings", &FlyingCurrencyData::flyingResourceMappings);
}

namespace {
const engine::TypeRegistrar<FlyingCurrencyData::FlyingResourceSounds> soundsRegistrar(
    "FlyingCurrencyData.FlyingResourceSounds");
const engine::TypeRegistrar<FlyingCurrencyData::ItemSoundPair> pairRegistrar("FlyingCurrencyData.ItemSoundPair");
const engine::TypeRegistrar<FlyingCurrencyData> registrar("FlyingCurrencyData");
}  // namespace

}  // namespace vexa
