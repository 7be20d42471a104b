// The hunt entrance's offer and the energy: the enter button's look and price colour follow the wallet while the offer
// is open, and the ways to more energy show only while an ad's reward fits under the cap, as the gem top-up or the
// rewarded ad by remote setting.
#include <gtest/gtest.h>

#include <string>

#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "framework/utils/Extensions.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/remote/Remote.h"
#include "game/core/utils/Colors.h"
#include "game/ui/hunt/UIHuntEntrancePopover.h"
#include "tests/game/flow/hunt/HuntFixture.h"

namespace vexa::test {
namespace {

// Adds the entrance offer to the hunt fixture, so a test can set the wallet, show the offer and
// read its named parts back from the scene.
class HuntEntranceEnergyTest : public HuntFixture {
protected:
    // The base runs first because it copies the content the template is loaded from and sets up
    // the wallet the offer reads.
    void SetUp() override {
        HuntFixture::SetUp();
        auto made = engine::Assets::LoadTemplate("templates/ui/UIHuntEntrancePopover.json");
        ASSERT_TRUE(made) << made.error().message;
        popover = engine::Instantiate(**made)->GetComponent<UIHuntEntrancePopover>();
        ASSERT_NE(popover, nullptr);
    }
    // The remote settings are static and outlive a test, so the gem top-up that one case switches
    // on is put back to 0 here, even when that case stops early.
    void TearDown() override {
        Remote::Config().topUpResourcesByGems = 0;
        HuntFixture::TearDown();
    }

    // The wallet is set before the offer is shown, so its first look already belongs to the given
    // energy.
    void Open(int energy) {
        Currencies::SetCurrency(CurrencyType::Energy, energy);
        popover->SetupAndShow(HuntType::Meat, engine::Vector3(0.0f, 0.0f, -15.0f));
    }
    // Asks for activity in the hierarchy, so a part under a hidden parent counts as hidden. A name
    // that is not found also reads as hidden; for that reason a name expected hidden should be
    // expected shown in some other step, as those below are.
    bool Shown(const char* name) const {
        const engine::Transform* part = Extensions::FindDeepChild(popover->transform(), name);
        return part != nullptr && part->sceneObject().activeInHierarchy();
    }
    // Null stands both for a missing part and for a part without a text, so callers assert the
    // result before reading it.
    const engine::Text* TextOf(const char* name) const {
        const engine::Transform* part = Extensions::FindDeepChild(popover->transform(), name);
        return part != nullptr ? part->sceneObject().GetComponent<engine::Text>() : nullptr;
    }

    UIHuntEntrancePopover* popover = nullptr;
};

TEST_F(HuntEntranceEnergyTest, TheWaysToMoreEnergyShowOnlyWhileAnAdsRewardFitsUnderTheCap) {
    ASSERT_EQ(Remote::MaxEnergy(), 30);
    ASSERT_EQ(Remote::EnergyAdReward(), 3);
    struct Case {
        int energy;
        bool offered;
    };
    // With a reward of 3 and a cap of 30, 27 + 3 = 30 still fits and 28 + 3 = 31 does not. 0 and
    // 30 are the two ends of the range.
    for (const Case c : {Case{27, true}, Case{28, false}, Case{0, true}, Case{30, false}}) {
        SCOPED_TRACE(c.energy);
        Open(c.energy);
        EXPECT_EQ(Shown("GetMoreButtons"), c.offered);
    }
}

TEST_F(HuntEntranceEnergyTest, TheAdOffersItsRewardUnlessTheTopUpIsByGems) {
    // 10 + 3 stays under the cap, so the ways to more energy are offered and the setting alone
    // decides which button is seen.
    Open(10);
    EXPECT_TRUE(Shown("EnergyAdButton"));
    EXPECT_FALSE(Shown("GetMoreButton"));
    ASSERT_NE(TextOf("AdRewardLabel"), nullptr);
    EXPECT_EQ(TextOf("AdRewardLabel")->text(), "GET + 3");

    Remote::Config().topUpResourcesByGems = 1;
    Open(10);
    EXPECT_TRUE(Shown("GetMoreButton"));
    EXPECT_FALSE(Shown("EnergyAdButton"));
}

TEST_F(HuntEntranceEnergyTest, EnergyComingInWhileTheOfferIsOpenTurnsTheButtonReadyAtThePrice) {
    Open(3);
    ASSERT_EQ(popover->EnergyCost(), 5);
    const engine::Text* cost = TextOf("Cost");
    ASSERT_NE(cost, nullptr);
    const engine::Color black{0.0f, 0.0f, 0.0f, 1.0f};
    EXPECT_EQ(cost->color(), Colors::redText);
    EXPECT_TRUE(Shown("ShortLook"));
    EXPECT_FALSE(Shown("EnoughLook"));

    // The offer is not shown again from here on: 3 + 1 = 4 is still short of 5, 4 + 1 = 5 meets
    // the price exactly, and 5 - 1 = 4 falls short again. The same text is read after each change.
    Currencies::ModifyCurrency(CurrencyType::Energy, 1, true);
    EXPECT_EQ(cost->color(), Colors::redText) << "4 of 5";
    EXPECT_TRUE(Shown("ShortLook"));
    Currencies::ModifyCurrency(CurrencyType::Energy, 1, true);
    EXPECT_EQ(cost->color(), black) << "5 of 5";
    EXPECT_TRUE(Shown("EnoughLook"));
    EXPECT_FALSE(Shown("ShortLook"));
    // Spending it again turns it back.
    Currencies::ModifyCurrency(CurrencyType::Energy, -1, true);
    EXPECT_EQ(cost->color(), Colors::redText);
    EXPECT_TRUE(Shown("ShortLook"));
}

}  // namespace
}  // namespace vexa::test
