// The HUD's result banner at an encounter's end, in the game's own interface: the raid's name and the outcome, the
// reward on success only, one timed play, and the banner put away after it.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/utils/Extensions.h"
#include "game/core/ui/VexaUIManager.h"
#include "game/core/utils/Colors.h"
#include "game/ui/raids/UIEncounterEndedDisplay.h"
#include "tests/game/flow/raids/RaidFixture.h"

namespace vexa::test {
namespace {

// Looks the banner up once in the loaded HUD and reads its parts by name. The tests drive an
// encounter to its end, or call Show directly, then step frames against the banner's length; at
// sixty frames a second a success of 2.4 s lasts 144 frames and a failure of 2.2 s lasts 132.
class EncounterResultBannerTest : public RaidFixture {
protected:
    void SetUp() override {
        RaidFixture::SetUp();
        ui = LoadInterface();
        ASSERT_NE(ui, nullptr);
        engine::Transform* found = HudPart("EncounterEndedDisplay");
        ASSERT_NE(found, nullptr);
        banner = found->sceneObject().GetComponent<UIEncounterEndedDisplay>();
        ASSERT_NE(banner, nullptr);
    }
    // Neither the part nor its Text is checked, so the name has to exist under the banner.
    const engine::Text& Part(const char* name) const {
        return *Extensions::FindDeepChild(banner->transform(), name)->sceneObject().GetComponent<engine::Text>();
    }
    // The reward is judged by its group's alpha, since it fades in rather than being switched on.
    float RewardAlpha() const {
        return Extensions::FindDeepChild(banner->transform(), "Reward")
            ->sceneObject()
            .GetComponent<engine::CanvasGroup>()
            ->alpha();
    }

    VexaUIManager* ui = nullptr;
    UIEncounterEndedDisplay* banner = nullptr;
};

TEST_F(EncounterResultBannerTest, ACompletedEncounterShowsItsNameAndRewardThenPutsTheBannerAway) {
    EXPECT_FALSE(banner->sceneObject().activeInHierarchy()) << "hidden until an encounter ends";
    // One stage with one target, so a single kill ends the encounter.
    LoadRaid({EncounterSpec{.stages = {1}, .gemReward = 7}});
    Encounter* encounter = EncounterOf(EncounterType::SwampGang);
    ASSERT_NE(encounter, nullptr);
    ASSERT_TRUE(encounter->StartEncounter());
    EXPECT_FALSE(banner->sceneObject().activeInHierarchy());
    Kill(*StageTargets(*encounter, 0).at(0));

    // No frame is stepped after the kill: the end of the encounter opens the banner within the
    // same call.
    ASSERT_TRUE(banner->sceneObject().activeInHierarchy());
    EXPECT_EQ(Part("Title").text(), "RAID GANG COMPLETED!");
    EXPECT_EQ(Part("Title").color().g, 1.0f);
    EXPECT_EQ(Part("RewardText").text(), "+7");
    // Claws, ribbon, the reward's fade, the stay and the fade out.
    EXPECT_NEAR(banner->Animation().Duration(), 0.6f + 0.5f + 0.2f + 0.8f + 0.3f, 1e-3f);
    // At sixty frames a second this is 1.4 s, just past the 1.3 s at which the reward has finished
    // fading in (0.6 + 0.5 + 0.2).
    Frames(84);
    EXPECT_GT(RewardAlpha(), 0.99f);
    // 180 frames in all, or 3 s, well beyond the 2.4 s of the whole play.
    Frames(96);
    EXPECT_FALSE(banner->sceneObject().activeInHierarchy());
}

TEST_F(EncounterResultBannerTest, AFailedEncounterShowsOnlyItsNameInRedAndIsShorter) {
    LoadRaid({EncounterSpec{.failOnPlayerDeath = true, .gemReward = 7}});
    Encounter* encounter = EncounterOf(EncounterType::SwampGang);
    ASSERT_NE(encounter, nullptr);
    ASSERT_TRUE(encounter->StartEncounter());
    // Failed by a direct call; the player does not have to die for it.
    encounter->FailEncounter();

    ASSERT_TRUE(banner->sceneObject().activeInHierarchy());
    EXPECT_EQ(Part("Title").text(), "RAID GANG FAILED!");
    const engine::Color red = Part("Title").color();
    EXPECT_EQ(red.r, Colors::redText.r);
    EXPECT_EQ(red.g, Colors::redText.g);
    // The reward's 0.2 s is left out, which makes 2.2 s against 2.4 s for a success.
    EXPECT_NEAR(banner->Animation().Duration(), 0.6f + 0.5f + 0.8f + 0.3f, 1e-3f);
    // 2 s in at sixty frames a second, late enough that a reward would have appeared; the 30
    // further frames pass the end at 2.2 s.
    Frames(120);
    EXPECT_EQ(RewardAlpha(), 0.0f) << "no reward on failure";
    Frames(30);
    EXPECT_FALSE(banner->sceneObject().activeInHierarchy());
}

TEST_F(EncounterResultBannerTest, AnEncounterWithoutANameOfItsOwnIsTitledWithSingleSpaces) {
    LoadRaid({EncounterSpec{.suffix = "", .stages = {1}}});
    Encounter* encounter = EncounterOf(EncounterType::SwampGang);
    ASSERT_NE(encounter, nullptr);
    ASSERT_TRUE(encounter->StartEncounter());
    Kill(*StageTargets(*encounter, 0).at(0));
    // The raid's name already ends in a space when there is no suffix, so simply adding another
    // before the outcome would give two.
    EXPECT_EQ(Part("Title").text(), "RAID COMPLETED!");
}

TEST_F(EncounterResultBannerTest, ASecondEndRestartsThePlayFromTheTop) {
    LoadRaid({EncounterSpec{.failOnPlayerDeath = true, .gemReward = 7}});
    Encounter* encounter = EncounterOf(EncounterType::SwampGang);
    ASSERT_NE(encounter, nullptr);
    ASSERT_TRUE(encounter->StartEncounter());
    encounter->FailEncounter();
    // About 1.7 s at sixty frames a second, still inside the 2.2 s of the failure's play.
    Frames(100);
    // Another end while the first banner still plays.
    banner->Show(*encounter, true);
    // The encounter had failed, yet the title says completed: the outcome comes from the argument
    // of Show, not from the encounter.
    EXPECT_EQ(Part("Title").text(), "RAID GANG COMPLETED!");
    // By now 220 frames have passed since the first play began, more than its 132, so only a
    // restarted play can still be on screen. The last 40 frames bring the new one to 160, past its
    // 144.
    Frames(120);
    EXPECT_TRUE(banner->sceneObject().activeInHierarchy()) << "the new play runs its full length";
    Frames(40);
    EXPECT_FALSE(banner->sceneObject().activeInHierarchy());
}

}  // namespace
}  // namespace vexa::test
