/*
 * Runs the sound provider that the game's own resource file holds against a recorder that notes
 * the started sounds and the mixer values. The play calls are checked by comparing what started
 * against the keys of the sound set, including a set with one key taken out. The muffle is checked
 * as a count of open screens: the first open glides both mixer values from 22000 down to 1500, and
 * the close that brings the count back to zero glides them up again. Each glide takes time, so a
 * test lets frames pass between a toggle and the value it reads.
 */
#include "game/core/ui/UiSoundsProviderForT1.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/core/Time.h"
#include "game/core/config/GameResources.h"
#include "tests/audio/SoundSetRecorder.h"
#include "tests/support/EngineFixture.h"

namespace {

using vexa::UiSoundsProviderForT1;

class UiSoundsProviderForT1Test : public vexa::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The recorder is given the names the provider is expected to look up, so a started sound
        // is reported by its key.
        audio = std::make_unique<vexa::test::SoundSetRecorder>(
            std::vector<std::string>{"PopupShow", "PopupHide", "UiPanelAppear", "UiPanelDisappear", "PopoverShow",
                                     "PopoverHide", "ClickDown", "ClickUp"});
        // The authored provider, as the game reaches it (the root's load builds the agents' templates too, so this
        // suite sits with theirs).
        auto resources = engine::Assets::Load<vexa::GameResources>("assets/GameResources.json");
        ASSERT_TRUE(resources) << resources.error().message;
        // The cast gives null when the resources hold another kind of provider. The assertion then
        // ends SetUp with a fatal failure, and GoogleTest skips the test body, which would use the
        // pointer unchecked.
        provider = dynamic_cast<UiSoundsProviderForT1*>((*resources)->UiSoundsProviderForT1());
        ASSERT_NE(provider, nullptr);
    }
    // Long enough for a muffle glide to end.
    void Settle() { Frames(70); }
    // Sounds come first and music second. The pair lets one comparison check that both mixer
    // values moved together.
    std::pair<float, float> Muffle() const { return {audio->Mixer("SoundsMuffle"), audio->Mixer("MusicMuffle")}; }

    std::unique_ptr<vexa::test::SoundSetRecorder> audio;
    UiSoundsProviderForT1* provider = nullptr;
};

TEST_F(UiSoundsProviderForT1Test, EachOperationPlaysItsSoundOfTheSoundSet) {
    struct Case {
        void (UiSoundsProviderForT1::*play)();
        std::vector<std::string> sounds;
    } cases[] = {
        {&UiSoundsProviderForT1::PlayDefaultPopupShow, {"PopupShow"}},
        {&UiSoundsProviderForT1::PlayDefaultPopupHide, {"PopupHide"}},
        {&UiSoundsProviderForT1::PlayDefaultPanelShow, {"UiPanelAppear"}},
        {&UiSoundsProviderForT1::PlayDefaultPanelHide, {"UiPanelDisappear"}},
        {&UiSoundsProviderForT1::PlayDefaultPopoverShow, {"PopoverShow"}},
        {&UiSoundsProviderForT1::PlayDefaultPopoverHide, {"PopoverHide"}},
        {&UiSoundsProviderForT1::PlayClickDown, {"ClickDown"}},
        {&UiSoundsProviderForT1::PlayClickUp, {"ClickUp"}},
        {&UiSoundsProviderForT1::PlayDefaultClickSound, {}},
    };
    for (const auto& c : cases) {
        // The recorder keeps counting across cases, so each case compares against a snapshot taken
        // just before its call. The last case expects an empty list: the default click makes no
        // sound here.
        const std::vector<int> before = audio->Counts();
        (provider->*c.play)();
        EXPECT_EQ(audio->StartedSince(before), c.sounds);
    }
}

TEST_F(UiSoundsProviderForT1Test, AMissingSoundPlaysNothingAndLogsNothing) {
    // Keys and values are two parallel lists, so each kept entry is pushed to both, and the
    // skipped one to neither.
    vexa::Sounds::SoundDictionary withoutPopupShow;
    for (const auto& [name, effect] : audio->sounds().GetSoundDictionary()) {
        if (name == "PopupShow") continue;
        withoutPopupShow.keys.push_back(name);
        withoutPopupShow.values.push_back(effect);
    }
    audio->sounds().SetSoundDictionary(std::move(withoutPopupShow));
    // The missing sound is asked for first and a present one second. A list of exactly one entry
    // then shows both that the first call was silent and that the provider still plays afterwards.
    provider->PlayDefaultPopupShow();
    provider->PlayDefaultPanelShow();
    EXPECT_EQ(audio->Playing(), std::vector<std::string>{"UiPanelAppear"});
    EXPECT_TRUE(Logged(engine::LogType::Debug).empty());
}

TEST_F(UiSoundsProviderForT1Test, TheMuffleHoldsUntilTheLastMufflerClosesEvenWhilePaused) {
    // Muffling screens pause the game: the glide must run on unscaled time.
    engine::Time::SetTimeScale(0.0f);
    provider->Init();
    Settle();
    EXPECT_EQ(Muffle(), std::make_pair(22000.0f, 22000.0f));

    // Two opens bring the count to 2. The close below leaves 1, so the values must still be 1500
    // after a full settle.
    provider->ToggleMuffle(true);
    provider->ToggleMuffle(true);
    Settle();
    EXPECT_EQ(Muffle(), std::make_pair(1500.0f, 1500.0f));
    provider->ToggleMuffle(false);
    Settle();
    EXPECT_EQ(provider->mufflers(), 1);
    EXPECT_EQ(Muffle(), std::make_pair(1500.0f, 1500.0f));

    provider->ToggleMuffle(false);
    // Thirty frames are half a second, the middle of the one-second glide, so the value must lie
    // strictly between both ends. A jump straight to 22000 would fail here.
    Frames(30);
    const float halfway = Muffle().first;
    EXPECT_GT(halfway, 1500.0f);
    EXPECT_LT(halfway, 22000.0f);
    Settle();
    EXPECT_EQ(Muffle(), std::make_pair(22000.0f, 22000.0f));

    // A further close neither goes below zero nor moves the mixer; the next open muffles again, over a second.
    provider->ToggleMuffle(false);
    // If the extra close counted as -1, the next open would only reach 0 and the screen would stay
    // unmuffled.
    EXPECT_EQ(provider->mufflers(), 0);
    Settle();
    EXPECT_EQ(Muffle(), std::make_pair(22000.0f, 22000.0f));
    provider->ToggleMuffle(true);
    // 54 frames are 0.9 s, just short of the end. The 12 below make 66 frames, or 1.1 s, just past
    // it.
    Frames(54);
    EXPECT_GT(Muffle().second, 1500.0f) << "still gliding after 0.9 s";
    Frames(12);
    EXPECT_EQ(Muffle(), std::make_pair(1500.0f, 1500.0f));
}

TEST_F(UiSoundsProviderForT1Test, InitClosesEveryMuffleLeftOpen) {
    provider->ToggleMuffle(true);
    provider->ToggleMuffle(true);
    Settle();
    // One Init drops both opens at once, without two matching closes, and the mixer glides back to
    // open. The single open that follows is enough to muffle again.
    provider->Init();
    EXPECT_EQ(provider->mufflers(), 0);
    Settle();
    EXPECT_EQ(Muffle(), std::make_pair(22000.0f, 22000.0f));
    provider->ToggleMuffle(true);
    Settle();
    EXPECT_EQ(Muffle(), std::make_pair(1500.0f, 1500.0f));
}

}  // namespace
