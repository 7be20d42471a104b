// The game's set of named interface and feedback sounds: a dictionary by name plus the effects game code reads by
// field.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace vexa {

class SoundEffect;

class Sounds : public engine::DataAsset {
public:
    // Stored as parallel arrays; a key without a value at its index is dropped, and the first of two equal keys wins.
    struct SoundDictionary {
        std::vector<std::string> keys;
        std::vector<engine::Ref<SoundEffect>> values;
        static void Reflect(engine::TypeBuilder<SoundDictionary>& t);
    };

    Sounds();
    ~Sounds() override;

    engine::Ref<SoundEffect> BaseHit;
    engine::Ref<SoundEffect> ClickDown;
    engine::Ref<SoundEffect> ClickUp;
    engine::Ref<SoundEffect> NewAreaUnlocked;
    engine::Ref<SoundEffect> NewQuestAppear;
    engine::Ref<SoundEffect> PopoverHide;
    engine::Ref<SoundEffect> PopoverShow;
    engine::Ref<SoundEffect> PopupHide;
    engine::Ref<SoundEffect> PopupShow;
    engine::Ref<SoundEffect> QuestCompleted;
    engine::Ref<SoundEffect> ResourceSpawn;
    engine::Ref<SoundEffect> ResourceSpawnShop;
    engine::Ref<SoundEffect> SliderAdjust;
    engine::Ref<SoundEffect> UiCountResource;
    engine::Ref<SoundEffect> UiPanelAppear;
    engine::Ref<SoundEffect> UiPanelDisappear;
    engine::Ref<SoundEffect> UiStateClaim;

    const std::map<std::string, engine::Ref<SoundEffect>>& GetSoundDictionary() const { return dictionary_; }
    // The effect stored under `key`, or null (noted in the audio log).
    SoundEffect* Sound(const std::string& key) const;
    // Play a named sound, or an effect given directly, through the audio singleton's playback module: in 2D with a
    // caller's context, or following a transform. Nothing without the singleton or its module.
    void Play2D(const std::string& soundName, const engine::Object* context = nullptr) const;
    void Play3D(const std::string& soundName, engine::Transform* transform) const;
    static void Play2D(SoundEffect* effect, const engine::Object* context = nullptr);
    static void Play3D(SoundEffect* effect, engine::Transform* transform);

    // Replaces the stored arrays, as content does.
    void SetSoundDictionary(SoundDictionary dictionary);

    void OnLoaded() override;
    static void Reflect(engine::TypeBuilder<Sounds>& t);

private:
    void Rebuild();

    SoundDictionary soundDictionary_;
    std::map<std::string, engine::Ref<SoundEffect>> dictionary_;
};

}  // namespace vexa
