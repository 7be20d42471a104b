// A raid encounter's offer in the game's own interface: the player walking into the encounter opens it with the
// raid's name and one cell per requirement; the start button starts the encounter when every requirement holds,
// shows the first unmet one otherwise, and does nothing while another encounter runs.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/utils/Extensions.h"
#include "game/core/ui/VexaUIManager.h"
#include "game/progression/raids/EncounterRequirement.h"
#include "game/ui/raids/UIEncounterPopover.h"
#include "game/ui/raids/UIEncounterRequirementCell.h"
#include "tests/game/flow/raids/RaidFixture.h"

namespace vexa::test {
namespace {

// A requirement the test switches on and off, counting the camera visits it is asked for.
class SwitchedRequirement : public EncounterRequirement {
public:
    // Stores a reference to the caller's list, not a copy, so the list must be declared before the
    // requirements and outlive them. The label does double duty: it is the text on the cell and
    // the word RevealTarget records.
    SwitchedRequirement(std::string label, bool met, std::vector<std::string>& reveals)
        : _label(std::move(label)), _met(met), _reveals(reveals) {}
    std::string GetRequirementLabel() const override { return _label; }
    std::string GetRequirementLevel() const override { return "LVL 3"; }
    SpriteRef GetRequirementIcon() const override { return {}; }
    // The answer is fixed at construction. A test that needs another outcome builds another list
    // of requirements.
    bool IsRequirementMet() const override { return _met; }
    // Can append although it is const, because constness stops at the reference member and leaves
    // the list behind it writable. Entries stand in the order of the visits.
    void RevealTarget() const override { _reveals.push_back(_label); }

private:
    std::string _label;
    bool _met;
    std::vector<std::string>& _reveals;
};

// Puts the loaded interface on top of the raid fixture and reads the popover through the names of
// its parts. Names such as "Title", "Ready" or "StartButton" therefore have to match the objects
// in the interface.
class EncounterPopoverTest : public RaidFixture {
protected:
    // The base set-up runs before the interface is loaded. A failed assertion here keeps the test
    // body from running, so the tests use the interface pointer without checking it again.
    void SetUp() override {
        RaidFixture::SetUp();
        ui = LoadInterface();
        ASSERT_NE(ui, nullptr);
    }

    UIEncounterPopover* Popover() const { return ui->GetPopover<UIEncounterPopover>(); }
    // A missing part yields a marker instead of a crash, so the failed comparison names what was
    // not found: without a "Title" child the result is "<missing Title>". A part that is found
    // must carry a Text, since that pointer is used unchecked.
    static std::string TextOf(const engine::Component& under, const char* name) {
        const engine::Transform* part = Extensions::FindDeepChild(under.transform(), name);
        return part != nullptr ? part->sceneObject().GetComponent<engine::Text>()->text()
                               : "<missing " + std::string(name) + ">";
    }
    // Looks at the whole chain of parents, so a part under a hidden parent counts as hidden. A
    // missing part reads as hidden too, which means an expectation of false also passes for a
    // misspelt name.
    static bool Shown(const engine::Component& under, const char* name) {
        const engine::Transform* part = Extensions::FindDeepChild(under.transform(), name);
        return part != nullptr && part->sceneObject().activeInHierarchy();
    }
    // Filters on each cell's own active flag, so the count does not depend on the popover itself
    // being visible. The popover's order is kept, which lets the tests address cells by index.
    static std::vector<UIEncounterRequirementCell*> ActiveCells(const UIEncounterPopover& popover) {
        std::vector<UIEncounterRequirementCell*> cells;
        for (const auto& cell : popover.RequirementCells())
            if (cell.Get() != nullptr && cell->sceneObject().activeSelf()) cells.push_back(cell.Get());
        return cells;
    }
    // Goes through the real button and returns whether it took the click. That is not the same as
    // the encounter having started: a refused start also returns true here.
    bool Start(UIEncounterPopover& popover) const {
        const engine::Transform* button = Extensions::FindDeepChild(popover.transform(), "StartButton");
        return button != nullptr && button->sceneObject().GetComponent<engine::Button>()->Click();
    }

    VexaUIManager* ui = nullptr;
};

TEST_F(EncounterPopoverTest, WalkingInOpensTheOfferWithTheRaidNameAndItsUnmetRequirementRefusingTheStart) {
    // One above the player's present evolution, so the requirement is unmet whatever level the
    // player begins with.
    LoadRaid({EncounterSpec{.suffix = "GANG", .evolutionRequired = Player::Evolution() + 1}});
    Encounter* encounter = EncounterOf(EncounterType::SwampGang);
    ASSERT_NE(encounter, nullptr);
    engine::Collider* body = player->GetComponent<engine::Collider>();
    ASSERT_NE(body, nullptr);

    // The trigger is fed the player's collider by hand; no movement or physics step is needed for
    // the offer to open.
    encounter->OnTriggerEnter(*body);
    UIEncounterPopover* popover = Popover();
    ASSERT_NE(popover, nullptr);
    EXPECT_TRUE(popover->sceneObject().activeInHierarchy());
    EXPECT_EQ(popover->Owner(), encounter);
    EXPECT_EQ(TextOf(*popover, "Title"), "RAID GANG");
    std::vector<UIEncounterRequirementCell*> cells = ActiveCells(*popover);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(TextOf(*cells[0], "Label"), "Evolution");
    EXPECT_EQ(TextOf(*cells[0], "Level"), "LVL " + std::to_string(Player::Evolution() + 1));
    EXPECT_TRUE(Shown(*cells[0], "FocusIcon"));
    EXPECT_TRUE(Shown(*popover, "NotReady"));
    EXPECT_FALSE(Shown(*popover, "Ready"));

    // The button takes the click even while "NotReady" shows. The refusal comes from the start
    // logic behind it, not from a disabled button.
    EXPECT_TRUE(Start(*popover));
    EXPECT_FALSE(encounter->IsRunning()) << "a refused start leaves the encounter waiting";
    EXPECT_EQ(RaidScene::ActiveRaid(), nullptr);
}

TEST_F(EncounterPopoverTest, AMetRequirementGoesGreenWithoutAFocusAndTheStartStartsTheEncounter) {
    // Exactly the player's evolution, the edge of the rule: at evolution 3 a demand of 3 holds,
    // while the demand of 4 in the test above would not.
    LoadRaid({EncounterSpec{.suffix = "", .evolutionRequired = Player::Evolution()}});
    Encounter* encounter = EncounterOf(EncounterType::SwampGang);
    ASSERT_NE(encounter, nullptr);
    encounter->OnTriggerEnter(*player->GetComponent<engine::Collider>());
    UIEncounterPopover* popover = Popover();
    ASSERT_NE(popover, nullptr);
    // Encounter::GetRaidName keeps a space after the raid's name even without a suffix, so that
    // string cannot serve as this title unchanged.
    EXPECT_EQ(TextOf(*popover, "Title"), "RAID") << "no trailing space without a suffix";
    std::vector<UIEncounterRequirementCell*> cells = ActiveCells(*popover);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_FALSE(Shown(*cells[0], "FocusIcon"));
    // The button is still part of a met cell and can be found; what changes is that it no longer
    // takes a click.
    const engine::Transform* focus = Extensions::FindDeepChild(cells[0]->transform(), "FocusButton");
    ASSERT_NE(focus, nullptr);
    EXPECT_FALSE(focus->sceneObject().GetComponent<engine::Button>()->Click()) << "a met requirement has no focus";
    // Only the balance of the channels is compared, so the exact shade of green may change without
    // touching this test.
    const engine::Text* level =
        Extensions::FindDeepChild(cells[0]->transform(), "Level")->sceneObject().GetComponent<engine::Text>();
    EXPECT_GT(level->color().g, level->color().r) << "the level of a met requirement is green";
    EXPECT_TRUE(Shown(*popover, "Ready"));
    EXPECT_FALSE(Shown(*popover, "NotReady"));

    EXPECT_TRUE(Start(*popover));
    EXPECT_TRUE(encounter->IsRunning());
    EXPECT_EQ(RaidScene::ActiveRaid(), encounter);
}

TEST_F(EncounterPopoverTest, TheStartStartsOnlyWhenAllHoldAndOtherwiseShowsTheFirstUnmetInOrder) {
    // One flag per requirement, in list order. The expected reveals are labels, built below as "r"
    // plus the index.
    struct Case {
        std::vector<bool> met;
        bool starts;
        std::vector<std::string> revealed;
    };
    // An empty list counts as all requirements holding. In the case true, false, false both r1 and
    // r2 are unmet, yet only r1 is revealed: a refused start makes one camera visit, to the first
    // in order.
    const Case cases[] = {
        {{}, true, {}},
        {{true, true}, true, {}},
        {{false, true, false}, false, {"r0"}},
        {{true, false, false}, false, {"r1"}},
        {{true, true, false}, false, {"r2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("requirements " + std::to_string(c.met.size()));
        LoadRaid({EncounterSpec{}});
        Encounter* encounter = EncounterOf(EncounterType::SwampGang);
        ASSERT_NE(encounter, nullptr);
        std::vector<std::string> reveals;
        // Declared after the list of reveals because the requirements refer to it; locals are
        // destroyed in reverse order, so the references never outlive their target.
        std::vector<std::unique_ptr<EncounterRequirement>> requirements;
        for (std::size_t i = 0; i < c.met.size(); ++i)
            requirements.push_back(std::make_unique<SwitchedRequirement>("r" + std::to_string(i), c.met[i], reveals));
        UIEncounterPopover* popover = Popover();
        ASSERT_NE(popover, nullptr);
        // The list is handed over directly in place of the encounter's own requirements, so the
        // cells and the start are judged by this list alone.
        popover->SetupAndShow(*encounter, requirements, "GANG");
        EXPECT_EQ(ActiveCells(*popover).size(), c.met.size());
        EXPECT_EQ(Shown(*popover, "Ready"), c.starts);

        // Calls the handler itself, without going through the button.
        popover->OnStart();
        EXPECT_EQ(encounter->IsRunning(), c.starts);
        EXPECT_EQ(reveals, c.revealed);
        // The offer outlives the scene it was shown for: drop it before the next one is loaded.
        popover->Hide();
        // A case that started leaves its encounter running, and a start is refused while another
        // one runs. The scene is therefore unloaded and the shared raid state cleared before the
        // next case; the unload is asynchronous, hence the tick in between.
        engine::SceneManager::UnloadSceneAsync("__Raid_01");
        Tick();
        RaidScene::ResetForTests();
        Encounter::ResetForTests();
    }
}

TEST_F(EncounterPopoverTest, TheCellsAreMadeOnceAndReusedForAShorterList) {
    LoadRaid({EncounterSpec{}});
    Encounter* encounter = EncounterOf(EncounterType::SwampGang);
    ASSERT_NE(encounter, nullptr);
    std::vector<std::string> reveals;
    std::vector<std::unique_ptr<EncounterRequirement>> three;
    for (const char* label : {"a", "b", "c"})
        three.push_back(std::make_unique<SwitchedRequirement>(label, false, reveals));
    std::vector<std::unique_ptr<EncounterRequirement>> one;
    one.push_back(std::make_unique<SwitchedRequirement>("d", false, reveals));
    UIEncounterPopover* popover = Popover();
    ASSERT_NE(popover, nullptr);

    // The longer list comes first so that three cells exist before the shorter one is shown.
    popover->SetupAndShow(*encounter, three, "");
    std::vector<UIEncounterRequirementCell*> first = ActiveCells(*popover);
    ASSERT_EQ(first.size(), 3u);
    popover->SetupAndShow(*encounter, one, "");
    // The two spare cells stay in the popover's list and are only switched off, so the list's size
    // says nothing about how many requirements are on show.
    EXPECT_EQ(popover->RequirementCells().size(), 3u);
    std::vector<UIEncounterRequirementCell*> second = ActiveCells(*popover);
    ASSERT_EQ(second.size(), 1u);
    // The same object is filled again, from the front of the list.
    EXPECT_EQ(second[0], first[0]);
    EXPECT_EQ(TextOf(*second[0], "Label"), "d");
    // A click on an unmet cell visits its own requirement.
    EXPECT_TRUE(Extensions::FindDeepChild(second[0]->transform(), "FocusButton")
                    ->sceneObject()
                    .GetComponent<engine::Button>()
                    ->Click());
    // The cell first stood for "a". Only "d" in the list proves that refilling it also replaced
    // the requirement its button visits.
    EXPECT_EQ(reveals, (std::vector<std::string>{"d"}));
}

TEST_F(EncounterPopoverTest, TheStartDoesNothingWhileAnotherEncounterRuns) {
    LoadRaid({EncounterSpec{}, EncounterSpec{.type = "GPJeep", .suffix = "JEEP"}});
    Encounter* gang = EncounterOf(EncounterType::SwampGang);
    Encounter* jeep = EncounterOf(EncounterType::GPJeep);
    ASSERT_NE(gang, nullptr);
    ASSERT_NE(jeep, nullptr);
    ASSERT_TRUE(gang->StartEncounter());
    std::vector<std::string> reveals;
    std::vector<std::unique_ptr<EncounterRequirement>> unmet;
    unmet.push_back(std::make_unique<SwitchedRequirement>("r0", false, reveals));
    UIEncounterPopover* popover = Popover();
    ASSERT_NE(popover, nullptr);

    popover->SetupAndShow(*jeep, jeep->Requirements(), jeep->NameSuffix());
    // "Ready" speaks for the requirements only; it shows although the running encounter will block
    // the start.
    EXPECT_TRUE(Shown(*popover, "Ready"));
    popover->OnStart();
    EXPECT_FALSE(jeep->IsRunning());
    EXPECT_EQ(RaidScene::ActiveRaid(), gang);
    // Nor is an unmet requirement shown meanwhile.
    popover->SetupAndShow(*jeep, unmet, "JEEP");
    popover->OnStart();
    // The check for a running encounter has to come before the search for an unmet requirement; in
    // the other order this list would hold "r0".
    EXPECT_TRUE(reveals.empty());
}

TEST_F(EncounterPopoverTest, TheOfferGoesWithTheRaidSceneUnloadedUnderThePlayer) {
    LoadRaid({EncounterSpec{.evolutionRequired = Player::Evolution() + 1}});
    Encounter* encounter = EncounterOf(EncounterType::SwampGang);
    ASSERT_NE(encounter, nullptr);
    encounter->OnTriggerEnter(*player->GetComponent<engine::Collider>());
    UIEncounterPopover* popover = Popover();
    ASSERT_NE(popover, nullptr);
    ASSERT_TRUE(popover->sceneObject().activeInHierarchy());

    auto unload = engine::SceneManager::UnloadSceneAsync("__Raid_01");
    // The unload is asynchronous, so the offer is given some frames to close.
    Frames(60);
    // The popover belongs to the interface, not to the raid scene, so the pointer can still be
    // read after the unload.
    EXPECT_FALSE(popover->sceneObject().activeInHierarchy());
}

}  // namespace
}  // namespace vexa::test
