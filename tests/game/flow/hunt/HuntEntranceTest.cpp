// The way into a hunt: the base's entrance offers its hunt while the player stands in it, and the offer's enter
// button refuses while the energy is short and enters (paying once) when it covers the price.
#include <gtest/gtest.h>

#include <string>

#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Text.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/level/HuntState.h"
#include "game/progression/hunt/HuntEntrance.h"
#include "game/ui/hunt/UIHuntEntrancePopover.h"
#include "tests/game/flow/hunt/HuntFixture.h"

namespace vexa::test {
namespace {

class HuntEntranceTest : public HuntFixture {};

TEST_F(HuntEntranceTest, TheEntranceOffersItsHuntWhileThePlayerStandsInIt) {
    engine::SceneObject* object = engine::SceneObject::Create("Entrance");
    // The trigger callbacks are called by hand below, so no physics step is needed to bring the
    // bodies together.
    object->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
    auto* entrance = object->AddComponent<HuntEntrance>();
    engine::Collider* body = player->GetComponent<engine::Collider>();
    ASSERT_NE(body, nullptr);
    engine::SceneObject* stranger = engine::SceneObject::Create("Stranger");
    // A collider whose object carries no player, to show that the entrance looks at who came in.
    engine::Collider* other = stranger->AddComponent<engine::SphereCollider>();

    entrance->OnTriggerEnter(*other);
    EXPECT_TRUE(screens.calls.empty()) << "only the player is offered a hunt";
    entrance->OnTriggerEnter(*body);
    entrance->OnTriggerExit(*body);
    entrance->OnTriggerEnter(*body);
    object->SetActive(false);  // a trigger switched off reports no exit
    // One word for each step: in, out, in again, then switched off. The last "hide" must come from
    // the deactivation itself, or the offer would stay open over an entrance that is gone.
    EXPECT_EQ(screens.calls, (std::vector<std::string>{"entrance", "hide", "entrance", "hide"}));
}

// Presses the same open offer twice, with 4 and then 5 energy against a price of 5.
TEST_F(HuntEntranceTest, TheOfferRefusesShortEnergyAndEntersWhenItCoversThePrice) {
    auto made = engine::Assets::LoadTemplate("templates/ui/UIHuntEntrancePopover.json");
    ASSERT_TRUE(made) << made.error().message;
    engine::SceneObject* copy = engine::Instantiate(**made);
    auto* popover = copy->GetComponent<UIHuntEntrancePopover>();
    ASSERT_NE(popover, nullptr);
    // The fixture fills the wallet with 30, which would cover the price, so it is lowered before
    // the offer is shown.
    Currencies::SetCurrency(CurrencyType::Energy, 4);
    popover->SetupAndShow(HuntType::Meat, engine::Vector3(0.0f, 0.0f, -15.0f));
    EXPECT_EQ(popover->EnergyCost(), 5);
    // Takes the first text found under the offer, so this check depends on the title coming before
    // the other texts in the template.
    const engine::Text* title = copy->GetComponentInChildren<engine::Text>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "MEAT HUNT");

    popover->OnEnter();
    // A refusal must leave both the hunt flag and the wallet as they were.
    EXPECT_FALSE(HuntState::huntActive);
    EXPECT_EQ(Energy(), 4);

    // The offer is not set up again, so the earlier refusal must not stick: 5 covers 5 and leaves
    // 0.
    Currencies::SetCurrency(CurrencyType::Energy, 5);
    popover->OnEnter();
    EXPECT_TRUE(HuntState::huntActive);
    EXPECT_EQ(Energy(), 0);
    // The hunt counts as active from the press, but its level comes some frames later; one second
    // of frames covers the wait.
    Frames(60);
    EXPECT_NE(hunts->GetActiveHuntLevel(), nullptr);
}

}  // namespace
}  // namespace vexa::test
