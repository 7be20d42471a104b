/*
 * Looks up sound effects by name and plays them through the audio singleton's playback module. The
 * stored key and value arrays are the source, and a map derived from them serves the lookups, so a
 * change to the arrays must be followed by a rebuild. Playing by name resolves the name first and
 * then hands the effect to the static overload that reaches the module.
 */
#include "audio/Modules/Core/Sounds.h"

#include <algorithm>

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/Core/DebugAudio.h"
#include "audio/Scriptables/IAudioPlayback.h"
#include "audio/Scriptables/SoundEffect.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

Sounds::Sounds() = default;
Sounds::~Sounds() = default;

void Sounds::SoundDictionary::Reflect(engine::TypeBuilder<SoundDictionary>& t) {
    t.Field("keys", &SoundDictionary::keys).Field("values", &SoundDictionary::values);
}

void Sounds::Reflect(engine::TypeBuilder<Sounds>& t) {
    // The lookup map is not registered: it is derived data, rebuilt from the registered arrays.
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
    // Until this runs, or the arrays are set by code, the map is empty and each name lookup fails
    // with a warning.
    Rebuild();
}

void Sounds::SetSoundDictionary(SoundDictionary dictionary) {
    soundDictionary_ = std::move(dictionary);
    Rebuild();
}

void Sounds::Rebuild() {
    // Emptied first because emplace does not replace an existing key, so entries of the old arrays
    // would otherwise win over the new ones.
    dictionary_.clear();
    // Three keys and two values give two pairs, which keeps both indexes in bounds.
    const size_t pairs = std::min(soundDictionary_.keys.size(), soundDictionary_.values.size());
    for (size_t i = 0; i < pairs; ++i)
        dictionary_.emplace(soundDictionary_.keys[i], soundDictionary_.values[i]);
}

void Sounds::Play2D(const std::string& soundName, const engine::Object* context) const {
    // The lookup returns an effect pointer, so this picks the static overload and does not
    // recurse. An unknown name goes on as null.
    Play2D(Sound(soundName), context);
}

void Sounds::Play3D(const std::string& soundName, engine::Transform* transform) const {
    Play3D(Sound(soundName), transform);
}

void Sounds::Play2D(SoundEffect* effect, const engine::Object* context) {
    Audio* audio = Audio::Instance();
    IAudioPlayback* playback = audio != nullptr ? audio->Playback() : nullptr;
    if (playback != nullptr) playback->Play2D(effect, 1.0f, false, 0, context, nullptr, 1.0f, 0.0f);
}

void Sounds::Play3D(SoundEffect* effect, engine::Transform* transform) {
    Audio* audio = Audio::Instance();
    IAudioPlayback* playback = audio != nullptr ? audio->Playback() : nullptr;
    if (playback != nullptr) playback->Play3D(effect, transform, 1.0f, nullptr, false, 0, 1.0f, 0.0f);
}

SoundEffect* Sounds::Sound(const std::string& key) const {
    const auto it = dictionary_.find(key);
    if (it == dictionary_.end()) {
        DebugAudio::LogWarning("Sound with key '" + key + "' not found");
        return nullptr;
    }
    // A key stored with an empty reference yields null without the warning above.
    return it->second.Get();
}

namespace {
const engine::TypeRegistrar<Sounds::SoundDictionary> dictionaryRegistrar("Sounds.SoundDictionary");
const engine::TypeRegistrar<Sounds> registrar("Sounds");
}  // namespace

}  // namespace vexa
