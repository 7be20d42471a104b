/*
 * Turns two parallel lists of keys and sound references into a lookup table, and registers both
 * types for reflection. The lists in soundDictionary_ are the source and dictionary_ is derived
 * from them, so OnLoaded and SetSoundDictionary both end in Rebuild. Sound reads the derived table
 * alone, so a change to the lists has no effect on lookups until Rebuild runs.
 */
#include "audio/Scriptables/Sounds.h"

#include <algorithm>

#include "audio/Modules/Core/DebugAudio.h"
#include "audio/Scriptables/SoundEffect.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

Sounds::Sounds() = default;
Sounds::~Sounds() = default;

void Sounds::SoundDictionary::Reflect(engine::TypeBuilder<SoundDictionary>& t) {
    t.Field("keys", &SoundDictionary::keys).Field("values", &SoundDictionary::values);
}

void Sounds::Reflect(engine::TypeBuilder<Sounds>& t) {
    t.Field("soundDictionary", &Sounds::soundDictionary_)
        .Field("BaseHit", &Sounds::BaseHit)
        .Field("ClickDown", &Sounds::ClickDown)
        .Field("ClickUp", &Sounds::ClickUp)
        .Field("NewAreaUnlocked", &Sounds::NewAreaUnlocked)
        .Field("NewQuestAppear", &Sounds::NewQuestAppear)
        .Field("PopoverHide", &Sounds::PopoverHide)
        .Field("PopoverShow", &Sounds::PopoverShow)
        .Field("PopupHide", &Sounds::PopupHide)
        .Field("PopupShow", &Sounds::PopupShow)
        .Field("QuestCompleted", &Sounds::QuestCompleted)
        .Field("ResourceSpawn", &Sounds::ResourceSpawn)
        .Field("ResourceSpawnShop", &Sounds::ResourceSpawnShop)
        .Field("SliderAdjust", &Sounds::SliderAdjust)
        .Field("UiCountResource", &Sounds::UiCountResource)
        .Field("UiPanelAppear", &Sounds::UiPanelAppear)
        .Field("UiPanelDisappear", &Sounds::UiPanelDisappear)
        .Field("UiStateClaim", &Sounds::UiStateClaim);
}

void Sounds::OnLoaded() {
    Rebuild();
}

void Sounds::SetSoundDictionary(SoundDictionary dictionary) {
    soundDictionary_ = std::move(dictionary);
    Rebuild();
}

// Pairs keys and values by index up to the shorter list: three keys with two values use the first
// two keys and drop the third. Clearing first keeps entries of an earlier load from lingering, and
// a repeated key does not replace the entry already made for it.
void Sounds::Rebuild() {
    dictionary_.clear();
    const size_t pairs = std::min(soundDictionary_.keys.size(), soundDictionary_.values.size());
    for (size_t i = 0; i < pairs; ++i)
        dictionary_.emplace(soundDictionary_.keys[i], soundDictionary_.values[i]);
}

// A missing key is logged and gives null, so callers must check the result before using it.
SoundEffect* Sounds::Sound(const std::string& key) const {
    const auto it = dictionary_.find(key);
    if (it == dictionary_.end()) {
        DebugAudio::LogWarning("Sound with key '" + key + "' not found");
        return nullptr;
    }
    return it->second.Get();
}

namespace {
const engine::TypeRegistrar<Sounds::SoundDictionary> dictionaryRegistrar("Sounds.SoundDictionary");
const engine::TypeRegistrar<Sounds> registrar("Sounds");
}  // namespace

}  // namespace vexa
