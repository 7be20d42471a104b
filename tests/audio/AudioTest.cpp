/*
 * Checks how Audio brings up its modules: on first read, once, again after a failed start, and
 * under a single surviving instance. What a module did is mostly judged by its log: SetUp collects
 * the messages in a vector and Count tallies exact matches, so the wording of those messages is
 * part of the contract here. Object removal takes effect on a tick, which is why tests tick
 * between destroying something and reading it.
 */
#include "audio/Modules/Core/Audio.h"

#include <stdexcept>

#include "audio/Modules/Core/AudioModuleBase.h"
#include "audio/Modules/Core/AudioResources.h"
#include "audio/Modules/Core/Sounds.h"
#include "engine/core/SceneObject.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

class AudioTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The message arrives as a view, so it is copied into a string that lasts until the test
        // counts it.
        DebugAudio::SetSink([this](DebugAudio::Level, std::string_view m) { audioLog_.emplace_back(m); });
    }
    // An audio object with a resources module on it, as the start-up scene holds it.
    Audio* MakeAudio(const char* name = "Audio", bool withResources = true) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        Audio* audio = object->AddComponent<Audio>();
        if (withResources) audio->SetResourcesModule(object->AddComponent<AudioResources>());
        return audio;
    }
    // Only whole messages match, so a reworded log line makes a count drop to 0.
    int Count(const std::string& message) const {
        return static_cast<int>(std::count(audioLog_.begin(), audioLog_.end(), message));
    }
    std::vector<std::string> audioLog_;
};

TEST_F(AudioTest, TheFirstReadStartsTheModuleOnceAndLaterReadsReturnTheSameOne) {
    Audio* audio = MakeAudio();
    Sounds sounds;
    audio->GetComponent<AudioResources>()->SetSounds(&sounds);
    IAudioResources* first = audio->Resources();
    IAudioResources* second = audio->Resources();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->Sounds(), &sounds);
    EXPECT_EQ(Count("AudioResources has been initialized."), 1);
    EXPECT_TRUE(audio->GetComponent<AudioResources>()->IsInitialized());
}

TEST_F(AudioTest, AMissingOrDestroyedModuleReadsNullAndWarnsOnEveryRead) {
    Audio* bare = MakeAudio("Bare", false);
    bare->debugShowWarnings = true;  // kept on past the first frame
    EXPECT_EQ(bare->Resources(), nullptr);
    EXPECT_EQ(bare->Resources(), nullptr);
    EXPECT_EQ(Count("The audio module 'IAudioResources' is missing or not assigned."), 2);

    audioLog_.clear();
    // The module sits on an object of its own, so it can be destroyed while Audio lives on. Its
    // field was assigned, yet it must read the same as one never set.
    auto* holder = engine::SceneObject::Create("Holder");
    auto* module = holder->AddComponent<AudioResources>();
    bare->SetResourcesModule(module);
    engine::Object::Destroy(holder);
    Tick();
    EXPECT_EQ(bare->Resources(), nullptr);
    EXPECT_EQ(Count("The audio module 'IAudioResources' is missing or not assigned."), 1);
}

// The module's own started state has to be respected: Audio has not read this property before, so
// a flag kept by Audio alone would start the module a second time.
TEST_F(AudioTest, AModuleStartedDirectlyIsNotStartedAgainByItsProperty) {
    Audio* audio = MakeAudio();
    audio->GetComponent<AudioResources>()->InitializeModule();
    EXPECT_NE(audio->Resources(), nullptr);
    EXPECT_EQ(Count("AudioResources has been initialized."), 1);
}

TEST_F(AudioTest, DestroyingAModuleTwiceStopsItOnceAndItCanStartAgain) {
    auto* module = engine::SceneObject::Create("M")->AddComponent<AudioResources>();
    module->DestroyModule();
    EXPECT_EQ(Count("AudioResources has been destroyed."), 0) << "a module never started has nothing to stop";
    module->InitializeModule();
    module->DestroyModule();
    module->DestroyModule();
    EXPECT_EQ(Count("AudioResources has been destroyed."), 1);
    EXPECT_FALSE(module->IsInitialized());
    module->InitializeModule();
    EXPECT_EQ(Count("AudioResources has been initialized."), 2);
}

// A module whose start-up fails the first time, to show the lazy start tries again.
class FlakyModule : public AudioModuleBase {
public:
    // Counts failed starts too, so it tells a retry from a repeated start.
    int attempts = 0;

protected:
    void InitModule() override {
        if (++attempts == 1) throw std::runtime_error("no device yet");
    }
    const char* ModuleName() const override { return "FlakyModule"; }
};

TEST_F(AudioTest, AStartUpThatThrowsIsTriedAgainOnTheNextRead) {
    auto* module = engine::SceneObject::Create("Flaky")->AddComponent<FlakyModule>();
    const engine::Ref<FlakyModule> field(module);
    // LazyLoadModule takes this flag by reference and must set it only after the start has
    // succeeded; set earlier, it would make the next read skip the retry.
    bool started = false;
    EXPECT_THROW((Audio::LazyLoadModule<IAudioModule>(field, started, "IFlaky")), std::runtime_error);
    EXPECT_FALSE(started);
    EXPECT_FALSE(module->IsInitialized());
    EXPECT_EQ((Audio::LazyLoadModule<IAudioModule>(field, started, "IFlaky")), module);
    EXPECT_TRUE(started);
    EXPECT_EQ((Audio::LazyLoadModule<IAudioModule>(field, started, "IFlaky")), module);
    // Three reads make two attempts: the first throws, the second succeeds and the third finds the
    // module started.
    EXPECT_EQ(module->attempts, 2);
}

TEST_F(AudioTest, TheFirstAudioStaysAcrossLoadsAndASecondRemovesItsWholeObject) {
    Audio* first = MakeAudio("First");
    ASSERT_NE(first->Resources(), nullptr);
    EXPECT_EQ(Audio::Instance(), first);
    EXPECT_EQ(Audio::GetCore(), first);
    Audio* second = MakeAudio("Second");
    // A Ref can be asked whether its object is gone; the raw pointer cannot be used for that after
    // the tick.
    const engine::Ref<engine::SceneObject> secondObject(&second->sceneObject());
    Tick();
    EXPECT_TRUE(secondObject.IsNull());
    EXPECT_EQ(Audio::Instance(), first);
    // The second Audio's resources were never read, so its removal leaves the count at the first
    // one's single start.
    EXPECT_EQ(Count("AudioResources has been initialized."), 1);

    engine::Object::Destroy(&first->sceneObject());
    Tick();
    // The instance must be cleared with its object, or the third Audio would be taken for a
    // duplicate.
    EXPECT_EQ(Audio::Instance(), nullptr);
    Audio* third = MakeAudio("Third");
    EXPECT_EQ(Audio::Instance(), third);
}

TEST_F(AudioTest, TheDebugSwitchesReachTheAudioLogAtTheFirstFrame) {
    Audio* audio = MakeAudio();
    // Only this switch is set, so after the first frame warnings alone remain on.
    audio->debugShowWarnings = true;
    EXPECT_TRUE(DebugAudio::ShowLogs) << "every switch is on until the singleton starts";
    Tick();
    EXPECT_FALSE(DebugAudio::ShowLogs);
    EXPECT_TRUE(DebugAudio::ShowWarnings);
    EXPECT_FALSE(DebugAudio::ShowErrors);
    audio->GetComponent<AudioResources>()->InitializeModule();
    EXPECT_EQ(Count("AudioResources has been initialized."), 0) << "logs are switched off";
}

}  // namespace
}  // namespace vexa::test
