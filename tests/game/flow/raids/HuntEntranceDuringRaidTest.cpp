// The hunt entrance's offer in the game's own interface while a raid encounter runs: its enter button refuses with
// "FINISH RAID FIRST" before it looks at the energy, and stays open; once the encounter is over the button enters
// again (this level has no hunts, so every hunt is free and the offer closes as the player goes in).
#include <string>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/ui/VexaUIManager.h"
#include "game/ui/hunt/UIHuntEntrancePopover.h"
#include "game/ui/hunts/UIHuntsPopup.h"
#include "game/ui/panels/UIGameplayPanel.h"
#include "tests/game/flow/raids/RaidFixture.h"

namespace vexa::test {
namespace {

class HuntEntranceDuringRaidTest : public RaidFixture {
protected:
    void SetUp() override {
        RaidFixture::SetUp();
        ui = LoadInterface();
        ASSERT_NE(ui, nullptr);
        popover = ui->GetPopover<UIHuntEntrancePopover>();
        ASSERT_NE(popover, nullptr);
    }
    bool Open() const {
        for (const auto& shown : ui->activePopovers())
            if (shown.Get() == popover) return true;
        return false;
    }
    static int Floating(const std::string& text) {
        int count = 0;
        for (const engine::Text* t : engine::FindObjectsOfType<engine::Text>())
            if (t->text() == text) ++count;
        return count;
    }

    VexaUIManager* ui = nullptr;
    UIHuntEntrancePopover* popover = nullptr;
};

TEST_F(HuntEntranceDuringRaidTest, TheEnterButtonSaysFinishRaidFirstWhileAnEncounterRunsWhateverTheEnergy) {
    LoadRaid({EncounterSpec{.stages = {1}}});
    Encounter* encounter = EncounterOf(EncounterType::SwampGang);
    ASSERT_NE(encounter, nullptr);
    ASSERT_TRUE(encounter->StartEncounter());

    struct Case {
        int energy;
        const char* why;
    };
    for (const Case c : {Case{30, "enough energy"}, Case{0, "short of energy"}}) {
        SCOPED_TRACE(c.why);
        Currencies::SetCurrency(CurrencyType::Energy, c.energy);
        popover->SetupAndShow(HuntType::Meat, engine::Vector3(0.0f, 0.0f, -15.0f));
        Tick();
        const int before = Floating(UIHuntEntrancePopover::kFinishRaidText);
        popover->OnEnter();
        Tick();
        EXPECT_EQ(Floating(UIHuntEntrancePopover::kFinishRaidText), before + 1);
        EXPECT_EQ(Floating(UIHuntEntrancePopover::kNotEnoughEnergyText), 0);
        EXPECT_TRUE(Open()) << "the offer stays open";
        EXPECT_EQ(Currencies::Get(CurrencyType::Energy), c.energy);
        popover->Hide();  // as the entrance does when the player walks out
    }

    for (Target* target : StageTargets(*encounter, 0))
        Kill(*target);
    ASSERT_EQ(RaidScene::ActiveRaid(), nullptr);
    popover->SetupAndShow(HuntType::Meat, engine::Vector3(0.0f, 0.0f, -15.0f));
    Tick();
    const int before = Floating(UIHuntEntrancePopover::kFinishRaidText);
    popover->OnEnter();
    Tick();
    EXPECT_EQ(Floating(UIHuntEntrancePopover::kFinishRaidText), before);
    EXPECT_FALSE(Open()) << "the way into the hunt is free again";
}

// The HUD's HUNT button likewise: during the encounter it floats its refusal and opens nothing; after it, the list.
TEST_F(HuntEntranceDuringRaidTest, TheHudsHuntButtonRefusesDuringAnEncounterAndOpensTheHuntsListAfterIt) {
    UIGameplayPanel* hud = ui->GetPanel<UIGameplayPanel>();
    ASSERT_NE(hud, nullptr);
    LoadRaid({EncounterSpec{.stages = {1}}});
    Encounter* encounter = EncounterOf(EncounterType::SwampGang);
    ASSERT_NE(encounter, nullptr);
    ASSERT_TRUE(encounter->StartEncounter());
    const int before = Floating(UIGameplayPanel::kFinishRaidText);
    hud->OnEnterHuntButton();
    Tick();
    EXPECT_EQ(Floating(UIGameplayPanel::kFinishRaidText), before + 1);
    EXPECT_FALSE(ui->AnyActivePopup());

    for (Target* target : StageTargets(*encounter, 0))
        Kill(*target);
    ASSERT_EQ(RaidScene::ActiveRaid(), nullptr);
    hud->OnEnterHuntButton();
    Tick();
    auto* list = ui->GetPopup<UIHuntsPopup>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->sceneObject().activeInHierarchy());
    EXPECT_TRUE(ui->AnyActivePopup());
}

}  // namespace
}  // namespace vexa::test
