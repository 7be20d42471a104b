// The hunts list over the game's own hunts: a button per hunt in order, open for the hunts the game holds and locked
// for the others, ready or grey by the energy as the wallet changes, and a ready button that enters its hunt.
#include <gtest/gtest.h>

#include <string>

#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "framework/utils/Extensions.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/level/HuntState.h"
#include "game/core/utils/Colors.h"
#include "game/ui/hunts/UIHuntsPopup.h"
#include "game/ui/hunts/UIHuntsPopupButton.h"
#include "tests/game/flow/hunt/HuntFixture.h"

namespace vexa::test {
namespace {

// The popup is instantiated from the game's own template, and each test opens it with a chosen
// amount of energy. The prices the tests rely on are 5 for the Meat hunt and 8 for the Mutagen
// hunt.
class HuntsPopupTest : public HuntFixture {
protected:
    void SetUp() override {
        HuntFixture::SetUp();
        auto made = engine::Assets::LoadTemplate("templates/ui/UIHuntsPopup.json");
        ASSERT_TRUE(made) << made.error().message;
        // The first star unwraps the load result and the second the template it holds, so the
        // check above must come first.
        popup = engine::Instantiate(**made)->GetComponent<UIHuntsPopup>();
        ASSERT_NE(popup, nullptr);
    }

    // The energy is set before the popup shows, so the buttons are first judged against this
    // amount.
    void Open(int energy) {
        Currencies::SetCurrency(CurrencyType::Energy, energy);
        popup->Show(false);
    }
    // A missing part reads as hidden, so only an expectation of true proves that the part exists.
    static bool Shown(const engine::Component& in, const char* name) {
        const engine::Transform* part = Extensions::FindDeepChild(in.transform(), name);
        return part != nullptr && part->sceneObject().activeInHierarchy();
    }
    // A missing part or text component reads as an empty string, which fails against the names and
    // costs expected of open hunts.
    static std::string TextOf(const engine::Component& in, const char* name) {
        const engine::Transform* part = Extensions::FindDeepChild(in.transform(), name);
        const engine::Text* text = part != nullptr ? part->sceneObject().GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->text() : "";
    }

    UIHuntsPopup* popup = nullptr;
};

TEST_F(HuntsPopupTest, EveryHuntHasItsButtonAndOnlyTheHuntsTheGameHoldsAreOpen) {
    Open(30);
    struct Case {
        HuntType type;
        bool open;
        const char* name;
        const char* cost;
    };
    // The empty names and zero costs of the locked hunts are only fillers, since the text checks
    // below run for open hunts alone.
    for (const Case c :
         {Case{HuntType::Meat, true, "Meat Hunt", "5"}, Case{HuntType::Mutagen, true, "Mutagen Hunt", "8"},
          Case{HuntType::Seeds, false, "", "0"}, Case{HuntType::Circuit, false, "", "0"}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        UIHuntsPopupButton* button = popup->ButtonOf(c.type);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(Shown(*button, "Unlocked"), c.open);
        // Both looks are checked, so a button that shows the two at once, or neither, fails.
        EXPECT_EQ(Shown(*button, "Locked"), !c.open);
        if (c.open) {
            EXPECT_EQ(TextOf(*button, "Name"), c.name);
            EXPECT_EQ(TextOf(*button, "Cost"), c.cost);
        }
    }
    // Shown again, the list keeps its buttons rather than building them twice.
    const UIHuntsPopupButton* meat = popup->ButtonOf(HuntType::Meat);
    popup->Hide();
    Open(30);
    EXPECT_EQ(popup->ButtonOf(HuntType::Meat), meat);
}

TEST_F(HuntsPopupTest, TheButtonsFollowTheEnergyWhileTheListIsOpen) {
    // Six lies between the two prices, so one button is ready and the other short at the same
    // time.
    Open(6);
    UIHuntsPopupButton* meat = popup->ButtonOf(HuntType::Meat);
    UIHuntsPopupButton* mutagen = popup->ButtonOf(HuntType::Mutagen);
    ASSERT_NE(meat, nullptr);
    ASSERT_NE(mutagen, nullptr);
    EXPECT_TRUE(meat->enoughEnergy());
    EXPECT_FALSE(mutagen->enoughEnergy());
    EXPECT_TRUE(Shown(*mutagen, "ShortLook"));
    EXPECT_TRUE(Shown(*popup, "GetMoreButtons")) << "6 + 3 fits under 30";

    // 6 + 2 is exactly the Mutagen price of 8, so having just the price must count as enough.
    Currencies::ModifyCurrency(CurrencyType::Energy, 2, true);
    EXPECT_TRUE(mutagen->enoughEnergy());
    EXPECT_TRUE(Shown(*mutagen, "EnoughLook"));
    // 8 + 20 gives 28, and a further 3 would make 31, over the cap of 30, so the offer has to
    // disappear while the popup stays open.
    Currencies::ModifyCurrency(CurrencyType::Energy, 20, true);
    EXPECT_FALSE(Shown(*popup, "GetMoreButtons")) << "28 + 3 would pass the cap";
}

TEST_F(HuntsPopupTest, AShortButtonTakesNothingAndAReadyOneEntersItsHunt) {
    Open(6);
    int entering = 0;
    HuntState::EnteringHunt.Add(this, [&entering] { ++entering; });
    popup->ButtonOf(HuntType::Mutagen)->OnClickEnter();
    popup->ButtonOf(HuntType::Seeds)->OnClickLocked();
    // A frame passes first, so an entry that only started on the next frame would also be caught.
    Tick();
    EXPECT_EQ(entering, 0);
    EXPECT_EQ(Energy(), 6);

    popup->ButtonOf(HuntType::Meat)->OnClickEnter();
    // No frame runs after the click, so both the event and the payment, 6 - 5 = 1, must happen
    // within it.
    EXPECT_EQ(entering, 1);
    EXPECT_EQ(Energy(), 1) << "the meat hunt's five";
    HuntState::EnteringHunt.Remove(this);
}

}  // namespace
}  // namespace vexa::test
