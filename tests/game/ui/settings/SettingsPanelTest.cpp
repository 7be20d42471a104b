// The settings screen reached through the shipped interface with the player's own taps: each choice takes effect at
// once, reaches the store and shows again after a restart; the version, the support form and the cloud block.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/Core/AudioMixerControl.h"
#include "backend/cloudsave/CloudSaveInitializer.h"
#include "backend/session/ISessionService.h"
#include "backend/settings/UISettingsCloudModule.h"
#include "engine/app/QualitySettings.h"
#include "engine/app/Screen.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/MainThread.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TaskCompletionSource.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "framework/core/CoreServices.h"
#include "framework/core/IGameSettings.h"
#include "framework/device/GameQuality.h"
#include "framework/device/HapticFeedback.h"
#include "framework/save/Save.h"
#include "framework/utils/Clipboard.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/remote/Remote.h"
#include "game/core/save/CurrenciesSave.h"
#include "game/core/save/SettingsSave.h"
#include "game/core/ui/SupportEvents.h"
#include "game/core/ui/VexaUIManager.h"
#include "game/progression/quests/QuestManager.h"
#include "game/ui/panels/UIGameplayPanel.h"
#include "game/ui/panels/UISettingsPanel.h"
#include "game/ui/panels/UISupportButton.h"
#include "game/ui/popups/cloudsave/CloudSavePrompts.h"
#include "platform/Haptics.h"
#include "platform/RecordingHaptics.h"
#include "platform/RecordingUrlOpener.h"
#include "platform/UrlOpener.h"
#include "publishing/KorvelManager.h"
#include "tests/game/core/config/ConfigTesting.h"
#include "tests/game/ui/GameInterfaceContent.h"
#include "tests/support/FakePublisher.h"

namespace vexa {
namespace {

// The taps a player (and a scripted run) uses, in screen pixels with y up.
const engine::Vector2 kSettingsButton{1000, 1660};
// The four switches stand in one column at x 840, each 150 pixels below the one before. The first
// test compares these points with the real positions of the toggles, so a changed layout shows
// there as well as in taps that miss.
const engine::Vector2 kMusicToggle{840, 1560};
const engine::Vector2 kSoundsToggle{840, 1410};
const engine::Vector2 kHapticsToggle{840, 1260};
const engine::Vector2 kQualityToggle{840, 1110};
const engine::Vector2 kCloseButton{990, 1830};

// The game's switches as the game manager reads them: from the live record.
class RecordSettings : public IGameSettings {
public:
    // While no settings record is live, each switch counts as on.
    bool IsMusicEnabled() const override { return Record() == nullptr || Record()->Music(); }
    bool IsSoundEnabled() const override { return Record() == nullptr || Record()->Sounds(); }
    bool IsHapticEnabled() const override { return Record() == nullptr || Record()->Haptics(); }

private:
    // Looked up at each call and never kept, because a restart in the middle of a test drops the
    // records and a stored pointer would go stale.
    static const SettingsSave* Record() { return Save::LiveData<SettingsSave>(); }
};

// A session service that is initialized but has no session. Its calls return tasks that are
// already complete, and a test decides who is signed in by filling the public account.
class FakeSession final : public ISessionService {
public:
    engine::Task<Response<>> Logout() override { return Done(); }
    engine::Task<Response<>> RefreshAccount() override { return Done(); }
    engine::Task<Response<>> RestoreSession() override { return Done(); }
    // Returns a plain task without a Response, so it cannot share the helper the other calls use.
    engine::Task<> AttemptRestoreSession() override {
        engine::TaskCompletionSource<> done;
        done.SetResult();
        return done.Task();
    }
    bool Initialized() const override { return true; }
    const ServerSessionPtr& Session() const override { return session_; }
    const std::optional<ServerAccount>& Account() const override { return account; }
    engine::Event<>& OnSessionChange() override { return changed_; }
    engine::Event<>& OnInitialized() override { return initialized_; }

    std::optional<ServerAccount> account;

private:
    static engine::Task<Response<>> Done() {
        engine::TaskCompletionSource<Response<>> done;
        done.SetResult(Response<>());
        return done.Task();
    }
    ServerSessionPtr session_;
    engine::Event<> changed_;
    engine::Event<> initialized_;
};

// Answers a server time request with a fixed number, through the main thread's queue and not
// inside the call. A test therefore has to run frames before the answer arrives; the cloud test
// uses -1 for a missing connection.
class FixedServerTime final : public IKorvelWrapper {
public:
    explicit FixedServerTime(std::int64_t time) : time_(time) {}
    void GetServerTime(std::function<void(std::int64_t)> onDone) override {
        // The callback and the time are both captured by value, so the queued answer does not
        // depend on this object still being there when it runs.
        engine::MainThread::Post([onDone = std::move(onDone), time = time_] { onDone(time); });
    }

private:
    std::int64_t time_;
};

// Takes the place of the real reboot, so that nothing restarts under the test; both kinds add to
// the same counter.
class NoReboot final : public IGameRebootService {
public:
    void Reboot() override { ++reboots; }
    void RebootWithoutSaving() override { ++reboots; }
    int reboots = 0;
};

class SettingsPanelTest : public test::ConfigFixture {
protected:
    // Builds a game around the shipped interface. The templates are copied and the store opened
    // first, then the settings, publisher, link opener, haptics and audio are put in place, and
    // the interface comes last, so that it finds them all when it is made.
    void SetUp() override {
        test::ConfigFixture::SetUp();
        for (const char* path : test::GameInterfaceTemplates())
            CopyGameContent(path);
        // On this first call there is no earlier store, so it starts from an empty one, as a new
        // player would.
        Restart();
        services = &StartGameServices();
        services->settings = &gameSettings;
        CoreServices::SetPublisher(publisher);
        platform::UrlOpener::Set(opener);
        platform::Haptics::Set(haptics);

        // The volume parameters are exposed before the mixer is handed to its control, which sets
        // music and sound volume on it.
        mixer.ExposeParameter("SfxBusVol", mixer.AddGroup("Sfx"), engine::AudioMixerParameterKind::Volume);
        mixer.ExposeParameter("MusicBusVol", mixer.AddGroup("Music"), engine::AudioMixerParameterKind::Volume);
        engine::SceneObject* audioObject = engine::SceneObject::Create("Audio");
        auto* audio = audioObject->AddComponent<Audio>();
        mixerControl = audioObject->AddComponent<AudioMixerControl>();
        mixerControl->SetMixer(&mixer);
        audio->SetMixerControlModule(mixerControl);

        // The callback passes the manager to the services as it is being made, without waiting for
        // the finished interface to be returned.
        ui = test::MakeGameInterface([this](VexaUIManager& made) { services->ui = &made; });
        ASSERT_NE(ui, nullptr);
        Frames(5);
    }
    // The cloud initializer goes first, because it was built on the save, the server time and the
    // prompts; the save it refers to is reset only after that.
    void TearDown() override {
        initializer.reset();
        Save::ResetSave();
        CoreServices::SetPublisher(nullptr);
        test::ConfigFixture::TearDown();
    }

    // What a restart of the game keeps: the store as last flushed, read again from scratch.
    void Restart() {
        // The entries are copied out before the new store is opened. Opening hands ownership to
        // the preferences and replaces the store that the old pointer refers to.
        engine::PreferenceMap kept = store != nullptr ? store->entries() : engine::PreferenceMap{};
        auto fresh = std::make_unique<engine::MemoryPreferenceStore>(std::move(kept));
        // The raw pointer has to be taken before the move; afterwards the preferences own the
        // store and this fixture only looks into it.
        store = fresh.get();
        ASSERT_TRUE(engine::Preferences::Open(std::move(fresh)));
        // Drops the records held in memory, so that the next access reads them from the reopened
        // store. References to a record taken before a restart must not be used after it.
        Save::ResetSave();
        // The quality index is cached in a static that outlives a simulated restart. Without
        // clearing it, a later quality check could pass on the cached choice and prove nothing
        // about the stored one.
        GameQuality::CachedQualityIndex = -1;
        Currencies::Init(Save::Instance().GetData<CurrenciesSave>());
    }

    // One press and release at the same point. The inner call puts the finger down and returns
    // what the release needs to name it; the frames after it let the interface take in both.
    void Tap(engine::Vector2 at) {
        auto& fingers = engine::Input::AddSource<engine::ScriptedInput>();
        fingers.FingerUp(fingers.FingerDown(at), 1);
        Frames(3);
    }
    // The checks here do not stop the test, so the result may be null and callers assert it before
    // use. The 30 frames give the panel time to open.
    UISettingsPanel* OpenWithTap() {
        Tap(kSettingsButton);
        Frames(30);
        auto* panel = ui->GetPanel<UISettingsPanel>();
        EXPECT_NE(panel, nullptr);
        EXPECT_TRUE(panel != nullptr && ui->PanelIsActivePanel(panel)) << "the settings button did not open it";
        return panel;
    }
    static SettingsSave& Record() { return *Save::Instance().GetData<SettingsSave>(); }

    test::ConfigServices* services = nullptr;
    VexaUIManager* ui = nullptr;
    // Owned by the preferences, and replaced at each restart.
    engine::MemoryPreferenceStore* store = nullptr;
    RecordSettings gameSettings;
    std::shared_ptr<test::FakePublisher> publisher = std::make_shared<test::FakePublisher>();
    std::shared_ptr<platform::RecordingUrlOpener> opener = std::make_shared<platform::RecordingUrlOpener>();
    std::shared_ptr<platform::RecordingHaptics> haptics = std::make_shared<platform::RecordingHaptics>();
    engine::AudioMixer mixer;
    AudioMixerControl* mixerControl = nullptr;
    NoReboot reboot;
    // The initializer is built with references to the server time and the prompts, so it is
    // declared after them: members are destroyed in reverse order, and it goes before what it
    // uses.
    std::unique_ptr<FixedServerTime> serverTime;
    std::unique_ptr<CloudSavePrompts> prompts;
    std::unique_ptr<CloudSaveInitializer> initializer;
};

TEST_F(SettingsPanelTest, TheShippedTapsLandOnTheButtonsTheyName) {
    UISettingsPanel* panel = OpenWithTap();
    ASSERT_NE(panel, nullptr);
    struct Case {
        engine::Vector2 tap;
        engine::Toggle* toggle;
    };
    // Pairs each tap point with the toggle it is meant for; the centre may be off by one pixel on
    // either axis.
    for (const Case& c : {Case{kMusicToggle, panel->musicToggle()}, Case{kSoundsToggle, panel->soundsToggle()},
                          Case{kHapticsToggle, panel->hapticsToggle()}, Case{kQualityToggle, panel->qualityToggle()}}) {
        ASSERT_NE(c.toggle, nullptr);
        const engine::Vector3 centre = c.toggle->sceneObject().transform().position();
        EXPECT_NEAR(centre.x, c.tap.x, 1.0f);
        EXPECT_NEAR(centre.y, c.tap.y, 1.0f);
    }
    Tap(kCloseButton);
    Frames(60);
    EXPECT_TRUE(ui->PanelIsActivePanel<UIGameplayPanel>());
}

// Each switch turned off by a tap: it acts at once, and after a restart the store still holds it and the panel
// shows it off.
TEST_F(SettingsPanelTest, EachChoiceActsAtOnceAndIsKeptAcrossARestart) {
    enum class Choice { Music, Sounds, Haptics, Quality };
    struct Case {
        Choice choice;
        engine::Vector2 tap;
    };
    for (const Case& c : {Case{Choice::Music, kMusicToggle}, Case{Choice::Sounds, kSoundsToggle},
                          Case{Choice::Haptics, kHapticsToggle}, Case{Choice::Quality, kQualityToggle}}) {
        SCOPED_TRACE(static_cast<int>(c.choice));
        // Starts each round at the higher quality, so that the tap on that switch has something to
        // turn down: level 1 becomes 0.
        GameQuality::SetSuggestedQuality(1);
        // The mixer is not rebuilt by a restart, so a volume muted in an earlier round would still
        // be 0 here. Both start at 1 so that a 0 can come only from this round's tap.
        mixerControl->SetMusicVolume(1.0f);
        mixerControl->SetSoundVolume(1.0f);
        UISettingsPanel* panel = OpenWithTap();
        ASSERT_NE(panel, nullptr);
        if (c.choice == Choice::Haptics) {
            // A pulse must arrive while haptics are on; otherwise the empty list checked after the
            // tap would prove nothing.
            haptics->pulses.clear();
            HapticFeedback::Emit(0);
            EXPECT_EQ(haptics->pulses.size(), 1u) << "no pulse while the haptics are on";
        }
        Tap(c.tap);
        switch (c.choice) {
            case Choice::Music:
                EXPECT_FALSE(Record().Music());
                EXPECT_FLOAT_EQ(mixerControl->MusicVolume(), 0.0f);
                // The other volume has to stay at 1: turning the music off must not mute the
                // sounds, and the reverse holds in the next case.
                EXPECT_FLOAT_EQ(mixerControl->SoundVolume(), 1.0f);
                break;
            case Choice::Sounds:
                EXPECT_FALSE(Record().Sounds());
                EXPECT_FLOAT_EQ(mixerControl->SoundVolume(), 0.0f);
                EXPECT_FLOAT_EQ(mixerControl->MusicVolume(), 1.0f);
                break;
            case Choice::Haptics:
                EXPECT_FALSE(Record().Haptics());
                haptics->pulses.clear();
                // Time is moved on between the two pulses, so that their closeness cannot be the
                // reason the second one is missing.
                clock_->Advance(1.0);
                HapticFeedback::Emit(0);
                EXPECT_TRUE(haptics->pulses.empty()) << "a pulse after the haptics were switched off";
                break;
            case Choice::Quality:
                EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
                break;
        }
        Tap(kCloseButton);
        Frames(60);
        // Whatever flushes the store next (the autosave, focus lost, quitting) takes the change with it.
        ASSERT_TRUE(engine::Preferences::Flush());

        Restart();
        // Taken only after the restart, since the record read before it is gone.
        const SettingsSave& kept = Record();
        // One switch is off per round and the rest must have stayed on. In the music round the
        // first line expects false and the sounds, haptics and quality lines expect true, which
        // also catches a choice written to the wrong switch.
        EXPECT_EQ(kept.Music(), c.choice != Choice::Music);
        EXPECT_EQ(kept.Sounds(), c.choice != Choice::Sounds);
        EXPECT_EQ(kept.Haptics(), c.choice != Choice::Haptics);
        EXPECT_EQ(GameQuality::IsHighQuality(), c.choice != Choice::Quality);
        // The restart renews the store and the records but not the interface, so this is the same
        // panel opened again. Its toggles match only if opening reads the record anew.
        panel = OpenWithTap();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->musicToggle()->isOn(), c.choice != Choice::Music);
        EXPECT_EQ(panel->soundsToggle()->isOn(), c.choice != Choice::Sounds);
        EXPECT_EQ(panel->hapticsToggle()->isOn(), c.choice != Choice::Haptics);
        EXPECT_EQ(panel->qualityToggle()->isOn(), c.choice != Choice::Quality);
        Tap(kCloseButton);
        Frames(60);

        // Back to a new player for the next case.
        Record() = SettingsSave();
        // Overwriting the whole record calls none of its setters, so the change is reported by
        // hand.
        Save::MarkChanged<SettingsSave>();
    }
}

TEST_F(SettingsPanelTest, OpeningShowsTheStoredSwitchesWithoutActingOnThem) {
    // Music and haptics are stored as off while sounds keep their default, so the panel has to
    // show a mix and cannot pass by showing one state for all.
    Record().SetMusic(false);
    Record().SetHaptics(false);
    // Set against the stored choice on purpose. If showing the music toggle as off also ran its
    // change handler, the volume would drop from 1 to 0 and the check below would see it.
    mixerControl->SetMusicVolume(1.0f);
    UISettingsPanel* panel = OpenWithTap();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->musicToggle()->isOn());
    EXPECT_TRUE(panel->soundsToggle()->isOn());
    EXPECT_FALSE(panel->hapticsToggle()->isOn());
    // Showing a value is no choice: the mixer is left as the start-up set it.
    EXPECT_FLOAT_EQ(mixerControl->MusicVolume(), 1.0f);
    ASSERT_NE(panel->gdprConsent(), nullptr);
    EXPECT_TRUE(panel->gdprConsent()->activeInHierarchy());
}

TEST_F(SettingsPanelTest, TheVersionIsTheLetterVDirectlyFollowedByTheVersion) {
    // Set before the panel is opened, so the label has it to show.
    publisher->version = "1.0.19";
    UISettingsPanel* panel = OpenWithTap();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->versionLabel(), nullptr);
    EXPECT_EQ(panel->versionLabel()->text(), "v1.0.19");
}

// The form's five fields in order; a field's text cannot add a field or change the address.
TEST_F(SettingsPanelTest, TheSupportFormCarriesItsFiveFieldsEncoded) {
    FakeSession session;
    struct Case {
        const char* name;
        std::optional<std::string> userId;
        std::string model;
        std::string userField;
        std::string modelField;
    };
    // The last case puts the form's own separators into the values. "a&b" must arrive as "a%26b",
    // and in the model "&" becomes %26, "=" becomes %3D and "#" becomes %23, so the text remains
    // one value. The first case shows a space turned into %20.
    const std::vector<Case> cases = {
        {"no account", std::nullopt, "Pixel 7", "", "Pixel%207"},
        {"an account", std::string("user-1"), "Pixel", "user-1", "Pixel"},
        {"a hostile model", std::string("a&b"), "X&tf_360010000001=evil#", "a%26b", "X%26tf_360010000001%3Devil%23"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The session is shared by the cases, so the account is emptied first and filled only when
        // the case has a user id.
        session.account.reset();
        if (c.userId) {
            session.account.emplace();
            session.account->user.id = *c.userId;
        }
        // Each case gets a button of its own, built directly with its values, so the panel plays
        // no part here.
        auto* button = engine::SceneObject::Create("Support")->AddComponent<UISupportButton>();
        button->Construct("device-9", "1.0.19", c.model, "Android 14", &session);
        // Cleared so that the count of one below means this call opened exactly one page.
        opener->opened.clear();
        button->ShowSupportPage();
        ASSERT_EQ(opener->opened.size(), 1u);
        EXPECT_EQ(opener->opened[0],
                  "https://support.vexa-game.example/hc/requests/new?ticket_form_id=360001234567"
                  "&tf_360010000001=" +
                      c.userField +
                      "&tf_360010000002=device-9"
                      "&tf_360010000003=1.0.19&tf_360010000004=" +
                      c.modelField + "&tf_360010000005=Android%2014");
    }
}

TEST_F(SettingsPanelTest, WithoutACloudSaveTheFormStillOpensWithAnEmptyUserId) {
    UISettingsPanel* panel = ui->GetPanel<UISettingsPanel>();
    ASSERT_NE(panel, nullptr);
    // The null stands where the cloud save would be, so there is no session to take a user id
    // from. The field must still be sent, empty and in its place, directly followed by the device
    // id field.
    panel->Construct([] { return true; }, nullptr, Save::Instance(), reboot);
    ASSERT_NE(panel->supportButton(), nullptr);
    const std::string address = panel->supportButton()->SupportPageAddress();
    EXPECT_NE(address.find("&tf_360010000001=&tf_360010000002="), std::string::npos) << address;
}

TEST_F(SettingsPanelTest, ThePagesOpenAndTheDeviceIdIsCopied) {
    UISettingsPanel* panel = OpenWithTap();
    ASSERT_NE(panel, nullptr);
    // The handlers are called directly instead of through taps. The opener records addresses in
    // call order, so the expected list has to follow the same order.
    panel->OnDiscord();
    panel->OnInstagram();
    panel->OnFacebook();
    EXPECT_EQ(opener->opened, (std::vector<std::string>{SupportEvents::DiscordPageAddress(),
                                                        "https://photos.vexa-game.example/vexagame",
                                                        "https://social.vexa-game.example/vexagame"}));
    EXPECT_EQ(SupportEvents::DiscordPageAddress(), "https://chat.vexa-game.example/invite/vexaDen");
    // What lands on the clipboard is the device id.
    panel->OnCopyToken();
    EXPECT_EQ(Clipboard::text(), KorvelManager::deviceId());
}

// The invite code comes from the remote configuration: whatever it holds, the page stays on the chat's own site.
TEST_F(SettingsPanelTest, TheRemoteInviteCodeCannotLeadTheChatPageElsewhere) {
    struct Case {
        const char* code;
        const char* address;
    };
    // In the second case the slashes become %2F, so the dots cannot climb out of the invite path
    // and the whole code stays one path segment; "?" and "#" are encoded too and start no query or
    // fragment.
    for (const Case& c : {Case{"vexaDen", "https://chat.vexa-game.example/invite/vexaDen"},
                          Case{"../../evil.example/x?a=b#c",
                               "https://chat.vexa-game.example/invite/"
                               "..%2F..%2Fevil.example%2Fx%3Fa%3Db%23c"},
                          Case{"@evil.example", "https://chat.vexa-game.example/invite/%40evil.example"},
                          Case{"", "https://chat.vexa-game.example/invite/"}}) {
        SCOPED_TRACE(c.code);
        Remote::Config().discordChannel = c.code;
        // Emptied for each case, because the comparison is with a list of exactly one address.
        opener->opened.clear();
        SupportEvents::ShowDiscordPage();
        EXPECT_EQ(opener->opened, std::vector<std::string>{c.address});
    }
}

// The cloud block: hidden without a cloud save or without a connection; with one and no session, the sign-in view.
TEST_F(SettingsPanelTest, TheCloudBlockShowsTheSignInOnlyWithACloudSaveAndAConnection) {
    struct Case {
        const char* name;
        bool withCloud;
        std::int64_t serverTime;
        bool enabled;
        bool blockShown;
    };
    // Each of the first three cases lacks one condition, the cloud save, the connection or the
    // remote switch, and only the last has all three. In the first the server time is never asked
    // for, as no initializer is made.
    for (const Case& c : {Case{"no cloud save", false, 0, true, false}, Case{"no connection", true, -1, true, false},
                          Case{"switched off remotely", true, 1700000000, false, false},
                          Case{"connected", true, 1700000000, true, true}}) {
        SCOPED_TRACE(c.name);
        // Must come before the next two lines: the initializer from the last round still refers to
        // the server time and prompts that they replace.
        initializer.reset();
        serverTime = std::make_unique<FixedServerTime>(c.serverTime);
        prompts = std::make_unique<CloudSavePrompts>(ui, nullptr);
        if (c.withCloud) {
            initializer = std::make_unique<CloudSaveInitializer>(Save::Instance(), reboot, *serverTime, *prompts,
                                                                 ServerEndpoint{}, CloudSaveInitializer::Options{});
            initializer->InitializeService();
            // The server time is answered through the main thread's queue, so frames have to pass
            // before the panel is opened.
            Frames(2);
        }
        UISettingsPanel* panel = ui->GetPanel<UISettingsPanel>();
        ASSERT_NE(panel, nullptr);
        // The switch is captured by value, so the function the panel receives does not refer to
        // this round's case. Without a cloud save the pointer passed is null. The panel is given
        // all this before it is opened.
        panel->Construct([enabled = c.enabled] { return enabled; }, initializer.get(), Save::Instance(), reboot);
        panel = OpenWithTap();
        ASSERT_NE(panel, nullptr);
        Frames(5);
        UISettingsCloudModule* block = panel->cloudModule();
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->sceneObject().activeInHierarchy(), c.blockShown);
        if (c.blockShown) {
            // Looked at only when the block is shown, since a child under an inactive parent
            // counts as inactive whatever its own state. No one has signed in, so the sign-in view
            // shows and the account view does not.
            const engine::Transform* signIn = block->sceneObject().transform().Find("SignIn");
            const engine::Transform* account = block->sceneObject().transform().Find("Account");
            ASSERT_NE(signIn, nullptr);
            ASSERT_NE(account, nullptr);
            EXPECT_TRUE(signIn->sceneObject().activeInHierarchy());
            EXPECT_FALSE(account->sceneObject().activeInHierarchy());
        }
        // The panel is closed and given time to leave, because the next round opens it again
        // through the settings button on the gameplay screen.
        Tap(kCloseButton);
        Frames(60);
    }
}

}  // namespace
}  // namespace vexa
