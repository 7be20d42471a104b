/*
 * Checks the shipped sound set by loading it from its JSON asset and hanging it on the fixture's
 * audio object through an AudioResources module. Once Audio::CurrentSounds returns that set, each
 * table row is looked up by string key, compared with the matching member field, checked for one
 * clip of usable length, and played by name. The playback part depends on the module being
 * attached first.
 */
#include <string>

#include "audio/Modules/Core/AudioResources.h"
#include "audio/Modules/Core/Sounds.h"
#include "engine/content/Assets.h"
#include "tests/audio/PlaybackFixture.h"

namespace vexa::test {
namespace {

class SoundsContentTest : public PlaybackFixture {};

TEST_F(SoundsContentTest, TheGamesSoundSetPlaysEveryInterfaceSoundByNameAndByField) {
    auto sounds = engine::Assets::Load<Sounds>("assets/audio/Sounds.json");
    ASSERT_TRUE(sounds) << sounds.error().message;
    auto* resources = audio_->sceneObject().AddComponent<AudioResources>();
    resources->SetSounds(*sounds);
    audio_->SetResourcesModule(resources);
    ASSERT_EQ(Audio::CurrentSounds(), *sounds);

    // Pairs a dictionary key with a pointer to the member that must hold the same effect, so one
    // loop covers both ways of reaching a sound.
    struct Case {
        const char* name;
        engine::Ref<SoundEffect> Sounds::*field;
    } cases[] = {{"ClickDown", &Sounds::ClickDown},
                 {"ClickUp", &Sounds::ClickUp},
                 {"PopupShow", &Sounds::PopupShow},
                 {"PopupHide", &Sounds::PopupHide},
                 {"PopoverShow", &Sounds::PopoverShow},
                 {"PopoverHide", &Sounds::PopoverHide},
                 {"UiPanelAppear", &Sounds::UiPanelAppear},
                 {"UiPanelDisappear", &Sounds::UiPanelDisappear},
                 {"NewAreaUnlocked", &Sounds::NewAreaUnlocked},
                 // A blow landing, played wherever one lands, and the quest banner's two.
                 {"BaseHit", &Sounds::BaseHit},
                 {"NewQuestAppear", &Sounds::NewQuestAppear},
                 {"QuestCompleted", &Sounds::QuestCompleted}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SoundEffect* effect = (*sounds)->Sound(c.name);
        ASSERT_NE(effect, nullptr);
        // Compares pointers, so a field naming a different asset than its dictionary key fails
        // even if both would play.
        EXPECT_EQ(((*sounds)->*c.field).Get(), effect);
        ASSERT_EQ(effect->clips.size(), 1u);
        ASSERT_NE(effect->clips.front().Get(), nullptr);
        EXPECT_GT(effect->clips.front()->length(), 0.0f);
        EXPECT_LE(effect->clips.front()->length(), 1.0f) << "an interface sound is short";
        (*sounds)->Play2D(c.name);
        EXPECT_EQ(Playing(effect), 1);
    }
}

}  // namespace
}  // namespace vexa::test
