/*
 * Drives a creature's health and reads the result off the widgets of the health bar above it. Load
 * writes the sprites, loads a small scene built from JSON text, takes pointers to the widgets by
 * their place under the bar, then sets the health up. Tests then change the health through the
 * target and compare the bar at once and again after a number of frames, since the fill jumps
 * while the feedback and the fade take time. The frame counts are chosen against a catch-up of 0.3
 * s and a fade of at most one second.
 */
#include "game/actors/bars/Healthbar.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/content/Assets.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/actors/targets/AttackInfo.h"
#include "tests/game/actors/targets/TargetFixture.h"

namespace vexa::test {
namespace {

// A creature of health 100 (scaled 2, 4, 2) with its bar: fill, feedback, poison fill, number, low-health label
// (its text stands in for the warning's fade), poison icon and agent icon; `alwaysShow` as asked.
std::string Scene(bool alwaysShow, bool warningSprite = false) {
    // The object numbers here are the ids in the scene text below, so the two must be changed
    // together. Without a warning sprite its field is left out entirely, not set to null.
    const std::string bar =
        R"({"type": "Healthbar", "fields": {
        "_canvas": {"object": 2, "component": "Canvas"}, "_canvasGroup": {"object": 2, "component": "CanvasGroup"},
        "_fillBar": {"object": 3, "component": "Image"}, "_feedbackBar": {"object": 4, "component": "Image"},
        "_healthNumbers": {"object": 5, "component": "Text"}, "_showLowHealthWarning": true,
        "_lowHealthLabel": {"object": 6}, "_lowHealthFadeAnim": {"object": 6, "component": "Text"},
        "_poisonIcon": {"object": 7}, "_poisonFillBar": {"object": 8, "component": "Image"},
        "_agentIcon": {"object": 9}, "_originalBarSprite": {"asset": "ui/bar.json"}, )" +
        std::string(warningSprite ? R"("_lowHealthBarSprite": {"asset": "ui/bar_low.json"}, )" : "") +
        R"("_alwaysShow": )" + std::string(alwaysShow ? "true" : "false") + "}}";
    // Load finds the widgets by child index, which is the id less 3: Fill (3) is child 0 and
    // AgentIcon (9) is child 6. An object added or moved among them shifts what Load picks up. The
    // bar starts inactive with alpha 0, so a bar that is seen later was shown by the code under
    // test.
    return R"({"objects": [
    {"id": 1, "name": "Wolf", "transform": {"scale": [2, 4, 2]}, "components": [{"type": "TestTarget",
        "fields": {"maxHealth": 100, "_healthbar": {"object": 2, "component": "Healthbar"}}}]},
    {"id": 2, "name": "Bar", "parent": 1, "active": false, "rect": {}, "components": [
        {"type": "Canvas"}, {"type": "CanvasGroup", "fields": {"alpha": 0}}, )" +
           bar + R"(]},
    {"id": 3, "name": "Fill", "parent": 2, "rect": {}, "components": [{"type": "Image",
        "fields": {"sprite": {"asset": "ui/bar.json"}}}]},
    {"id": 4, "name": "Feedback", "parent": 2, "rect": {}, "components": [{"type": "Image"}]},
    {"id": 5, "name": "Number", "parent": 2, "rect": {}, "components": [{"type": "Text"}]},
    {"id": 6, "name": "LowHealth", "parent": 2, "active": false, "rect": {}, "components": [
        {"type": "Text"}]},
    {"id": 7, "name": "PoisonIcon", "parent": 2, "active": false, "rect": {}},
    {"id": 8, "name": "PoisonFill", "parent": 2, "active": false, "rect": {}, "components": [{"type": "Image"}]},
    {"id": 9, "name": "AgentIcon", "parent": 2, "rect": {}}
]})";
}

class HealthbarTest : public TargetFixture {
protected:
    void Load(bool alwaysShow, bool warningSprite = false) {
        // The scene refers to these sprites by path, so they are written before it is loaded.
        Write("ui/bar.json", R"({"type": "Sprite", "fields": {"name": "bar"}})");
        Write("ui/bar_low.json", R"({"type": "Sprite", "fields": {"name": "bar_low"}})");
        // Each mix of flags gets a scene name of its own (Base, BaseLow, Always, AlwaysLow), so
        // variants with different content never share a name.
        auto op = LoadScene(std::string(alwaysShow ? "Always" : "Base") + (warningSprite ? "Low" : ""),
                            Scene(alwaysShow, warningSprite));
        ASSERT_FALSE(op->failed()) << op->error();
        engine::SceneObject* wolf = op->scene()->GetRootObjects()[0];
        target = wolf->GetComponent<TestTarget>();
        engine::Transform& b = *wolf->transform().GetChild(0);
        bar = &b.sceneObject();
        group = bar->GetComponent<engine::CanvasGroup>();
        fill = b.GetChild(0)->sceneObject().GetComponent<engine::Image>();
        feedback = b.GetChild(1)->sceneObject().GetComponent<engine::Image>();
        number = b.GetChild(2)->sceneObject().GetComponent<engine::Text>();
        lowHealth = &b.GetChild(3)->sceneObject();
        poisonIcon = &b.GetChild(4)->sceneObject();
        poisonFill = b.GetChild(5)->sceneObject().GetComponent<engine::Image>();
        agentIcon = &b.GetChild(6)->sceneObject();
        // Health is set up only once the scene stands and the pointers are taken; every test
        // starts from here at 100 of 100.
        target->InitHealth();
        target->ToggleActive(true);
    }
    void Hit(int damage) { target->TakeDamage(AttackInfo(damage, nullptr)); }

    // Plain pointers into the scene loaded last. A test that calls Load again gets all of them
    // replaced, so none may be carried over from the earlier scene.
    TestTarget* target = nullptr;
    engine::SceneObject* bar = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::Image* fill = nullptr;
    engine::Image* feedback = nullptr;
    engine::Text* number = nullptr;
    engine::SceneObject* lowHealth = nullptr;
    engine::SceneObject* poisonIcon = nullptr;
    engine::Image* poisonFill = nullptr;
    engine::SceneObject* agentIcon = nullptr;
};

TEST_F(HealthbarTest, InitBindsTheBarAtWorldScaleOneShowingFullHealthStillHidden) {
    Load(false);
    EXPECT_TRUE(bar->activeSelf());
    // The inverse of the creature's scale (2, 4, 2), so the two multiply to one. These are powers
    // of two, so exact comparison is sound.
    EXPECT_EQ(bar->transform().localScale(), engine::Vector3(0.5f, 0.25f, 0.5f));
    EXPECT_EQ(fill->fillAmount(), 1.0f);
    EXPECT_EQ(feedback->fillAmount(), 1.0f);
    EXPECT_EQ(group->alpha(), 0.0f);
    // 90 frames are 1.5 s, longer than the longest fade.
    Frames(90);
    EXPECT_FALSE(bar->activeSelf());  // full health is not shown
}

TEST_F(HealthbarTest, AHitShowsTheBarAndTheFeedbackCatchesUpAfterIt) {
    Load(false);
    Hit(30);
    EXPECT_EQ(group->alpha(), 1.0f);
    // 70 of 100, read before a frame has run: the fill follows the hit at once while the feedback
    // still shows the old health.
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.7f);
    EXPECT_EQ(feedback->fillAmount(), 1.0f);
    Frames(6);  // 0.1 s of the 0.3 s catch-up
    EXPECT_GT(feedback->fillAmount(), 0.7f);
    EXPECT_LT(feedback->fillAmount(), 1.0f);
    EXPECT_EQ(number->text(), "70");
    // With the six before, 36 frames or 0.6 s have passed, twice the catch-up time.
    Frames(30);
    EXPECT_FLOAT_EQ(feedback->fillAmount(), 0.7f);
    Frames(120);
    EXPECT_TRUE(bar->activeSelf());  // between 0 and full it stays
    EXPECT_EQ(group->alpha(), 1.0f);
}

TEST_F(HealthbarTest, HealingBackToFullHidesTheBarOnceCaughtUpUnlessAlwaysShown) {
    for (bool alwaysShow : {false, true}) {
        SCOPED_TRACE(alwaysShow);
        Load(alwaysShow);
        Hit(50);
        Frames(30);
        target->ModifyHealth(50);
        // 25 frames are a little over 0.4 s, past the 0.3 s catch-up. Only then is the time for
        // the fade counted.
        Frames(25);  // caught up
        EXPECT_FLOAT_EQ(feedback->fillAmount(), 1.0f);
        Frames(70);  // a fade of at most a second
        EXPECT_EQ(bar->activeSelf(), alwaysShow);
    }
}

TEST_F(HealthbarTest, AtZeroHealthTheBarFadesAndGoesEvenWhenAlwaysShown) {
    for (bool alwaysShow : {false, true}) {
        SCOPED_TRACE(alwaysShow);
        Load(alwaysShow);
        Hit(100);
        // The killing hit still shows the bar in full. The check after 25 frames catches the fade
        // on its way, with the bar still active, and 70 more see it through.
        EXPECT_EQ(group->alpha(), 1.0f);
        Frames(25);
        EXPECT_LT(group->alpha(), 1.0f);
        EXPECT_TRUE(bar->activeSelf());
        Frames(70);
        EXPECT_EQ(group->alpha(), 0.0f);
        EXPECT_FALSE(bar->activeSelf());
    }
}

TEST_F(HealthbarTest, TheLowHealthWarningShowsAtTenPercentAndBelow) {
    struct Case {
        int health;
        bool warning;
    };
    Load(false);
    // The order makes the warning change at every step: on at 9, off at 11, on at 10, off at 50.
    // The bar is not reloaded between cases, so switching back is tested too, and 10 of 100 shows
    // that the limit itself counts as low.
    for (const Case c : {Case{9, true}, Case{11, false}, Case{10, true}, Case{50, false}}) {
        SCOPED_TRACE(c.health);
        // ModifyHealth takes a change, not a value: from 100 to 9 it is given -91, then +2 to
        // reach 11.
        target->ModifyHealth(c.health - target->CurrentHealth());
        EXPECT_EQ(lowHealth->activeSelf(), c.warning);
        EXPECT_EQ(lowHealth->GetComponent<engine::Text>()->enabled(), c.warning);
    }
}

TEST_F(HealthbarTest, TheFillTakesTheWarningSpriteOnlyWhenOneIsAuthored) {
    for (bool warningSprite : {false, true}) {
        SCOPED_TRACE(warningSprite);
        Load(false, warningSprite);
        // The sprites are compared by pointer below, which relies on Load giving the same object
        // that the scene's reference resolved to.
        engine::Sprite* normal = *engine::Assets::Load<engine::Sprite>("ui/bar.json");
        engine::Sprite* low = *engine::Assets::Load<engine::Sprite>("ui/bar_low.json");
        // Leaves 5 of 100, under the warning limit; the 50 given back make it 55, well above.
        target->ModifyHealth(-95);
        EXPECT_EQ(fill->sprite(), warningSprite ? low : normal);
        target->ModifyHealth(50);
        EXPECT_EQ(fill->sprite(), normal);
    }
}

TEST_F(HealthbarTest, WhilePoisonedThePoisonFillStandsInForTheFill) {
    Load(false);
    target->TakeDamageOverTime(0.5f, 0.25f, AttackInfo(5, nullptr), 0, 1.0f);
    Tick();
    EXPECT_TRUE(poisonIcon->activeSelf());
    EXPECT_TRUE(poisonFill->sceneObject().activeSelf());
    EXPECT_FALSE(fill->sceneObject().activeSelf());
    EXPECT_FALSE(agentIcon->activeSelf());
    // The first 5 points are already taken after one frame, leaving 95.
    EXPECT_FLOAT_EQ(poisonFill->fillAmount(), 0.95f);
    Frames(60);  // the poison is over: two ticks
    Hit(5);
    Tick();
    EXPECT_FALSE(target->IsPoisoned());
    EXPECT_FALSE(poisonIcon->activeSelf());
    EXPECT_FALSE(poisonFill->sceneObject().activeSelf());
    EXPECT_TRUE(fill->sceneObject().activeSelf());
    EXPECT_TRUE(agentIcon->activeSelf());
    // Two poison ticks of 5 and the hit of 5 leave 85, so the fill that returns shows the damage
    // done while it was hidden.
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.85f);
}

TEST_F(HealthbarTest, AnOwnerThatIsGoneReadsAsNoneAndTheShownBarFadesAway) {
    struct Case {
        const char* name;
        bool ownOwner;  // the bar's own target, destroyed alone; else another target, destroyed with its object
    };
    for (const Case& c : {Case{"own target alone", true}, Case{"another target's object", false}}) {
        SCOPED_TRACE(c.name);
        Load(false);
        TestTarget* owner = target;
        if (!c.ownOwner) {
            owner = MakeTarget(100);
            bar->GetComponent<Healthbar>()->Init(owner);
        }
        // Leaves 60 of 100, a health at which the bar would stay up for a living owner, so the
        // fade below can only come from losing the owner.
        owner->TakeDamage(AttackInfo(40, nullptr));
        ASSERT_EQ(group->alpha(), 1.0f);
        // The cast gives both branches one common pointer type. In either case the bar's own
        // object is left alone, so it can still be read afterwards.
        engine::Object::Destroy(c.ownOwner ? static_cast<engine::Object*>(owner) : &owner->sceneObject());
        Frames(90);
        EXPECT_FALSE(bar->activeSelf());
    }
}

TEST_F(HealthbarTest, AChangeOfNothingLeavesAHiddenBarHidden) {
    Load(false);
    Frames(90);
    ASSERT_FALSE(bar->activeSelf());
    target->ModifyHealth(0);
    EXPECT_FALSE(bar->activeSelf());
    // The counterpart: even the smallest real change brings the hidden bar back at once, so the
    // check above did not pass merely because the bar had stopped responding.
    Hit(1);
    EXPECT_TRUE(bar->activeSelf());
}

}  // namespace
}  // namespace vexa::test
