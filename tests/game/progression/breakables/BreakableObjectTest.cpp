// Breakable objects over game starts: what their requirements allow, what a refused hit shows, and what a hit or a
// break leaves in the base record for the next run.
#include "game/actors/breakables/BreakableObject.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/ui/WorldText.h"
#include "framework/save/Save.h"
#include "framework/ui/UIManager.h"
#include "game/actors/targets/AttackInfo.h"
#include "game/core/remote/Remote.h"
#include "game/core/save/QuestSave.h"
#include "game/core/ui/UICantBreakPopover.h"
#include "game/core/world/WorldObjectRegistry.h"
#include "tests/game/progression/breakables/BreakableFixture.h"

namespace vexa::test {
namespace {

// Helpers for one breakable and the feedback around it. The tests start runs through StartRun, hit
// with the fixture's attacker, then compare what the object, the registry, the popovers and the
// stored entry say.
class BreakableObjectTest : public BreakableFixture {
protected:
    // Goes through TakeDamage with the fixture's attacker, so the requirements decide whether the
    // hit lands, as they would for a real attack. It does not write the health directly.
    void Hit(BreakableObject& crate, int damage) { crate.TakeDamage(AttackInfo(damage, attacker)); }
    // Collects all floating texts in the scene, whoever spawned them, so a test that counts them
    // has to clear leftovers first.
    static std::vector<engine::WorldText*> Texts() { return engine::FindObjectsOfType<engine::WorldText>(); }
    // Compares by pointer. The crate therefore has to come from the run now loaded, since each
    // StartRun builds new objects from the scene text.
    static bool Listed(BreakableObject* crate) {
        for (BreakableObject* b : WorldObjectRegistry::Instance()->Get<BreakableObject>(false))
            if (b == crate) return true;
        return false;
    }
    UICantBreakPopover* Bubble() const { return ui->GetPopover<UICantBreakPopover>(); }
    // Membership in the active list decides, because the bubble object can be fetched even while
    // it is not up.
    bool BubbleShown() const {
        for (const auto& p : ui->activePopovers())
            if (p.Get() == Bubble()) return true;
        return false;
    }
    // Reads one label of a popover under Card/holder/label. "hidden" means that the card or the
    // holder is missing or that the holder itself is inactive; "none" means that the holder shows
    // but has no text there. Keeping the two apart lets a case expect a hidden half of the bubble.
    static std::string Label(Popover& popover, const char* holder, const char* label) {
        engine::Transform* card = popover.transform().Find("Card");
        engine::Transform* h = card != nullptr ? card->Find(holder) : nullptr;
        if (h == nullptr || !h->sceneObject().activeSelf()) return "hidden";
        engine::Transform* l = h->Find(label);
        const auto* text = l != nullptr ? l->sceneObject().GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->text() : "none";
    }
};

// Each case is its own run over the same store. It checks the values derived from the requirements
// first, then lands or loses a hit of 10 to see that CanBeDamaged and TakeDamage agree.
TEST_F(BreakableObjectTest, TheRequirementsSetTheBreakPowerTheHealthAndWhetherHitsLand) {
    struct Case {
        const char* name;
        std::string fields;
        int playerBreakPower;
        int requiredBreakPower, maxHealth;
        bool canBeDamaged;
    } cases[] = {
        {"none", "", 1, 1, 95, true},
        {"empty list of others", R"("_attackRequirements": [{"$type": "BreakablesDestroyedRequirement"}])", 1, 1, 95,
         true},
        // The first break-power requirement sets the power, but every one must be met.
        {"3 then 5, power 4", R"("_attackRequirements": [{"$type": "BreakPowerRequirement", "requiredBreakPower": 3},
            {"$type": "BreakPowerRequirement", "requiredBreakPower": 5}])",
         4, 3, 135, false},
        {"3 then 5, power 5", R"("_attackRequirements": [{"$type": "BreakPowerRequirement", "requiredBreakPower": 3},
            {"$type": "BreakPowerRequirement", "requiredBreakPower": 5}])",
         5, 3, 135, true},
        {"beyond the table", R"("_attackRequirements": [{"$type": "BreakPowerRequirement", "requiredBreakPower": 20}])",
         20, 20, 320, true},
        {"quests before power", R"("_attackRequirements": [{"$type": "QuestRequirement", "_minQuestIndex": 2},
            {"$type": "BreakPowerRequirement", "requiredBreakPower": 2}])",
         2, 2, 125, false},
        {"authored health", R"("_overrideMaxHealth": true, "_maxHealth": 40)", 1, 1, 40, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetBreakPower(c.playerBreakPower);
        // The case name doubles as the uid. The hit at the end of a case is stored, so a shared
        // uid would start the next crate already wounded by 10 and break the check for full
        // health.
        BreakableObject* crate = StartRun(Scene({Crate(1, c.name, c.fields)}))[0];
        ASSERT_NE(crate, nullptr);
        EXPECT_EQ(crate->RequiredBreakPower(), c.requiredBreakPower);
        EXPECT_EQ(crate->MaxHealth(), c.maxHealth);
        EXPECT_EQ(crate->CurrentHealth(), c.maxHealth);
        EXPECT_EQ(crate->CanBeDamaged(), c.canBeDamaged);
        Hit(*crate, 10);
        // A case without requirements goes from 95 to 85, while "3 then 5, power 4" stays at 135
        // because its second requirement is unmet.
        EXPECT_EQ(crate->CurrentHealth(), c.canBeDamaged ? c.maxHealth - 10 : c.maxHealth);
    }
}

TEST_F(BreakableObjectTest, AHitIsKeptAndTheNextRunStartsWithItsWounds) {
    BreakableObject* crate = StartRun(Scene({Crate(1, "crate-1")}))[0];
    EXPECT_EQ(Entry("crate-1"), "none");  // untouched: no entry
    Hit(*crate, 55);
    EXPECT_EQ(crate->CurrentHealth(), 40);
    // The entry holds the damage taken and not the health left: 95 - 55 = 40. The health of the
    // next run is worked out again from the maximum of that run.
    EXPECT_EQ(Entry("crate-1"), R"({"Damage":55})");

    // The pointer is taken again because the second run has its own crate; only the stored entry
    // links the two.
    crate = StartRun(Scene({Crate(1, "crate-1")}))[0];
    EXPECT_EQ(crate->CurrentHealth(), 40);
    EXPECT_TRUE(crate->IsViableTarget());
    EXPECT_FALSE(crate->IsDestroyed());
}

TEST_F(BreakableObjectTest, ABreakIsCountedOnceAndTheNextRunStartsWithTheObjectGone) {
    const std::string scene = Scene({Crate(1, "crate-1", R"("_questObjectId": 3)")});
    BreakableObject* crate = StartRun(scene)[0];
    std::vector<std::string> order;
    // Both listeners write to one list, so the comparison below checks their order as well as that
    // each was raised once. The Broke line also notes the achievement count at that moment: still
    // 0, so the count rises after the Broke listeners have run.
    crate->Died.Add(this, [&](Target&) { order.push_back("Died"); });
    crate->Broke.Add(
        this, [&](BreakableObject&) { order.push_back("Broke, achievements " + std::to_string(BreakAchievements())); });
    ASSERT_TRUE(Listed(crate));
    Hit(*crate, 1000);
    EXPECT_EQ(order, (std::vector<std::string>{"Died", "Broke, achievements 0"}));
    EXPECT_EQ(BreakAchievements(), 1);
    // The hit was 1000 but the crate had 95, so the stored damage stops at the health it had. The
    // flag, not the number, marks the break.
    EXPECT_EQ(Entry("crate-1"), R"({"Damage":95,"Destroyed":true})");
    EXPECT_FALSE(crate->sceneObject().activeSelf());
    EXPECT_FALSE(Listed(crate));
    // Quests and lockers still find it by its id.
    EXPECT_EQ(WorldObjectRegistry::Instance()->GetBreakableWithId(UniqueWorldObjectId(3)), crate);

    // The broken crate is still loaded and returned by the next run, just inactive, which is why
    // it can be dereferenced here.
    crate = StartRun(scene)[0];
    int broke = 0;
    // This listener is added after the load and counts breaks from here on. A break counted again
    // during the load itself would show in the achievements below as 2.
    crate->Broke.Add(this, [&](BreakableObject&) { ++broke; });
    EXPECT_FALSE(crate->sceneObject().activeSelf());
    EXPECT_TRUE(crate->IsDestroyed());
    EXPECT_FALSE(Listed(crate));
    EXPECT_EQ(broke, 0);
    EXPECT_EQ(BreakAchievements(), 1);
    EXPECT_EQ(WorldObjectRegistry::Instance()->GetBreakableWithId(UniqueWorldObjectId(3)), crate);
}

// A lowered health table must not leave an invisible object that quests and gates wait for forever.
TEST_F(BreakableObjectTest, SavedDamageBeyondALoweredHealthCountsAsDestroyedForGood) {
    const std::string scene = Scene({Crate(1, "crate-1", R"("_questObjectId": 4)")});
    // Leaves 5 of 95 health, so the crate is wounded but not broken when the table changes.
    Hit(*StartRun(scene)[0], 90);
    ASSERT_EQ(Entry("crate-1"), R"({"Damage":90})");

    Remote::ResetForTests();
    // The first entry of the list serves break power 1, so the crate's maximum drops from 95 to
    // 80, below the 90 damage already stored.
    Remote::Config().breakableHealthPerBreakPowerLevel = "80,100";
    BreakableObject* crate = StartRun(scene)[0];
    // 80 - 90 would be -10; the health is held at 0.
    EXPECT_EQ(crate->CurrentHealth(), 0);
    EXPECT_FALSE(crate->sceneObject().activeSelf());
    EXPECT_TRUE(crate->IsDestroyed());
    EXPECT_FALSE(Listed(crate));
    auto* byId = WorldObjectRegistry::Instance()->GetBreakableWithId(UniqueWorldObjectId(4));
    ASSERT_EQ(byId, crate);
    EXPECT_TRUE(byId->IsDestroyed());
    // The load adds the flag and leaves the damage at 90, without cutting it to the new maximum of
    // 80.
    EXPECT_EQ(Entry("crate-1"), R"({"Damage":90,"Destroyed":true})");
    EXPECT_EQ(BreakAchievements(), 0);  // nothing was broken

    // Raising the table again does not bring it back.
    Remote::ResetForTests();
    // With 95 health again, the stored 90 damage alone would leave the crate standing with 5. The
    // stored flag is what keeps it gone.
    Remote::Config().breakableHealthPerBreakPowerLevel = "95";
    crate = StartRun(scene)[0];
    EXPECT_TRUE(crate->IsDestroyed());
    EXPECT_FALSE(crate->sceneObject().activeSelf());
}

TEST_F(BreakableObjectTest, BreakablesWithoutAUidOfTheirOwnNeverShareOneEntry) {
    // Two crates without a uid and one with, set 5 units apart. The named one is the control: it
    // shows that saving works in this same run.
    const std::string scene = Scene({Crate(1, "", "", 0.0f), Crate(2, "", "", 5.0f), Crate(3, "named", "", 10.0f)});
    std::vector<BreakableObject*> run = StartRun(scene);
    Hit(*run[0], 1000);
    Hit(*run[1], 5);
    Hit(*run[2], 7);
    EXPECT_EQ(Entry(""), "none");
    EXPECT_EQ(Entry("named"), R"({"Damage":7})");

    run = StartRun(scene);
    EXPECT_TRUE(run[0]->sceneObject().activeSelf() && run[0]->IsViableTarget());  // not kept, so whole again
    // It took 5 damage and the crate before it was broken, yet it starts whole. With a shared
    // entry it would have come back wounded or gone.
    EXPECT_EQ(run[1]->CurrentHealth(), 95);
    EXPECT_EQ(run[2]->CurrentHealth(), 88);
}

// For each case a hit of 0 damage is refused, and the test then checks the reports, the floating
// text and the bubble. The remote switch chooses between text and bubble; an unmet requirement on
// other breakables gives neither.
TEST_F(BreakableObjectTest, ARefusedHitShowsTheFeedbackOfTheFirstUnmetRequirementThenReportsTheHit) {
    struct Case {
        const char* name;
        std::string requirements;
        bool popoverSwitch;
        std::string text;          // the floating text, "" for none
        std::string quest, power;  // the bubble's labels, "hidden" for a hidden holder, "" for no bubble
        int damageReports;
    } cases[] = {
        {"power, texts", R"([{"$type": "BreakPowerRequirement", "requiredBreakPower": 3}])", false,
         "NEED\nBREAK POWER <color=yellow>3</color>", "", "", 1},
        {"quests, texts", R"([{"$type": "QuestRequirement", "_minQuestIndex": 10}])", false,
         "COMPLETE <color=yellow>3</color> MORE QUESTS", "", "", 1},
        {"power, bubble", R"([{"$type": "BreakPowerRequirement", "requiredBreakPower": 4}])", true, "", "hidden",
         "LVL 4", 1},
        {"quests, bubble", R"([{"$type": "QuestRequirement", "_minQuestIndex": 10}])", true, "",
         "COMPLETE 3 MORE\nQUESTS!", "hidden", 1},
        // The crate at 5 still stands: no feedback at all, and no report of the hit.
        {"others first", R"([{"$type": "BreakablesDestroyedRequirement", "_objects": [{"object": 2}]},
            {"$type": "BreakPowerRequirement", "requiredBreakPower": 3}])",
         true, "", "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Remote::Config().showNotEnoughBreakPowerPopover = c.popoverSwitch ? 1 : 0;
        SetBreakPower(1);
        // With 7 quests claimed, a minimum index of 10 leaves 3 to go, the number in both quest
        // messages.
        SetClaimedQuests(7);
        // The second crate has id 2, which the "others first" case names as the object to be
        // destroyed. It is present in every case but only matters there.
        std::vector<BreakableObject*> run = StartRun(
            Scene({Crate(1, c.name, R"("_attackRequirements": )" + c.requirements), Crate(2, "other", "", 5)}));
        BreakableObject& crate = *run[0];
        std::vector<int> reports;
        crate.DamageReceived.Add(this, [&](const IAttackInfoProvider& hit) { reports.push_back(hit.Damage()); });
        // Texts left from an earlier case would be counted with this one's, so they are destroyed
        // and a frame is run before the hit.
        for (engine::WorldText* t : Texts())
            engine::Object::Destroy(&t->sceneObject());
        Frames(1);
        Hit(crate, 0);
        EXPECT_EQ(crate.CurrentHealth(), crate.MaxHealth());
        // The round brackets matter: they build a list of damageReports zeros, so one comparison
        // checks both the number of reports and the reported damage of 0. Curly brackets would ask
        // for a list of two values instead.
        EXPECT_EQ(reports, std::vector<int>(static_cast<std::size_t>(c.damageReports), 0));
        std::vector<engine::WorldText*> texts = Texts();
        if (c.text.empty()) {
            EXPECT_TRUE(texts.empty());
        } else {
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_EQ(texts[0]->text(), c.text);
            EXPECT_EQ(texts[0]->color(), engine::Color::White());
            // Read before any frame passes after the hit, because the text starts to rise from
            // there.
            EXPECT_NEAR(texts[0]->transform().position().y, 1.0f, 1e-4f);  // one unit above, then rising
        }
        // A quest label of "hidden" still means that a bubble is expected; only an empty one means
        // no bubble.
        EXPECT_EQ(BubbleShown(), !c.quest.empty());
        if (!c.quest.empty()) {
            EXPECT_EQ(Label(*Bubble(), "Quest", "QuestLabel"), c.quest);
            EXPECT_EQ(Label(*Bubble(), "BreakPower", "BreakPowerLabel"), c.power);
        }
        // Takes the bubble down before the next case, which may expect none. It runs in the cases
        // without a bubble too, so GetPopover has to return the object even when it is not shown.
        Bubble()->Hide();
    }
}

// Frames count as 60 to the second here. The checks place the delay between 1.8 s and 2.1 s after
// the last hit, without fixing its exact value.
TEST_F(BreakableObjectTest, TheCantBreakBubbleStaysUpUntilItsDelayAfterTheLastRefusedHit) {
    SetBreakPower(1);
    BreakableObject& crate = *StartRun(Scene({Crate(
        1, "locked", R"("_attackRequirements": [{"$type": "BreakPowerRequirement", "requiredBreakPower": 2}])")}))[0];
    Hit(crate, 0);
    ASSERT_TRUE(BubbleShown());
    Frames(90);  // 1.5 s
    Hit(crate, 0);
    // Counted from the first hit, 3.3 s is already beyond the 2.1 s allowed below, so a bubble
    // still up proves that the second hit restarted the delay.
    Frames(108);  // 3.3 s: 1.8 s after the second hit
    EXPECT_TRUE(BubbleShown());
    // 90 + 108 + 18 = 216 frames, which is 2.1 s after the second hit.
    Frames(18);  // 3.6 s
    EXPECT_FALSE(BubbleShown());
}

TEST_F(BreakableObjectTest, AnObjectOutsideEveryAreaOrInALockedOneCountsAsLocked) {
    // Written out by hand because the areas need children. InOpen sits under Holder, which sits
    // under Open, so the area must be found beyond the direct parent.
    StartRun(R"({"objects": [
        {"id": 1, "name": "Loose", "components": [{"type": "BreakableObject"}]},
        {"id": 2, "name": "Locked", "components": [{"type": "Area", "fields": {"Locked": true}}]},
        {"id": 3, "name": "Open", "components": [{"type": "Area", "fields": {"Locked": false}}]},
        {"id": 4, "name": "InLocked", "parent": 2, "components": [{"type": "BreakableObject"}]},
        {"id": 5, "name": "Holder", "parent": 3},
        {"id": 6, "name": "InOpen", "parent": 5, "components": [{"type": "BreakableObject"}]}]})");
    std::map<std::string, bool> locked;
    // Searches the whole scene, since the list from StartRun covers roots and two of these
    // breakables are children. Comparing the whole map below also proves that exactly these three
    // were found.
    for (BreakableObject* b : engine::FindObjectsOfType<BreakableObject>())
        locked[b->sceneObject().name()] = b->IsInLockedArea();
    EXPECT_EQ(locked, (std::map<std::string, bool>{{"Loose", true}, {"InLocked", true}, {"InOpen", false}}));
}

}  // namespace
}  // namespace vexa::test
