// The player's looks and passive effects: attachments by level, AI power reactions, regeneration and the low-health
// muffle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/player/AiPowerActivator.h"
#include "game/actors/player/PlayerAttachments.h"
#include "game/actors/player/PlayerPassiveRegeneration.h"
#include "game/actors/targets/AttackInfo.h"
#include "game/core/save/PlayerSave.h"
#include "tests/game/actors/player/PlayerTesting.h"

namespace vexa::test {
namespace {

// Switched by authored event lists.
class LookProbe : public engine::Component {
public:
    // Writes down the object's name with the new state, for example "RedAura on", so a test can
    // check which object was called and in what order.
    void SetLit(bool lit) { calls.push_back(sceneObject().name() + (lit ? " on" : " off")); }
    // One list shared by all probes, which keeps calls on different objects in a single order. It
    // outlives a test, so SetUp clears it.
    static inline std::vector<std::string> calls;
    // The authored lists name the method as text, so the string here has to match their "method"
    // entry.
    static void Reflect(engine::TypeBuilder<LookProbe>& t) { t.Method("SetLit", &LookProbe::SetLit); }
};
// Registers the type during static initialisation, before any test loads a template that names
// LookProbe as a component.
const engine::TypeRegistrar<LookProbe> probeRegistrar("LookProbe");

// Builds one child of object 1 with a leading comma, so that it can be appended to a list that
// already has an entry: Attachment(10, "Back") gives , {"id": 10, "name": "Back", "parent": 1}.
std::string Attachment(int id, const char* name) {
    return std::string(R"(, {"id": )") + std::to_string(id) + R"(, "name": ")" + name + R"(", "parent": 1})";
}

// Builds a group with a single object reference. The id must be one that the same template
// defines: Objects(10) points at the object made by Attachment(10, "Back").
std::string Objects(int id) {
    return R"({"attachments": [{"object": )" + std::to_string(id) + "}]}";
}

class PlayerLooksTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // The AI power rule refers to this template and to the clip below by path, so both are
        // written before a player is made.
        Write("templates/puff.json", R"({"objects": [{"id": 1, "name": "SwapPuff"}]})");
        Write("assets/anim/Swap.json", player_testing::Single("wave", 0.1f));
        LookProbe::calls.clear();
    }

    // Builds a player with four attachment rules and two AI power reactions. The ids tie the
    // pieces together: 10 to 17 are the parts that the rules switch, 18 and 19 the probes that the
    // reactions call. Changing an id means changing it both in the rule and in the object list.
    Player* MakeDressedPlayer() {
        // The second entry names Back again because an entry lists all that is worn at its level;
        // Head1 alone would take Back off.
        const std::string gear = R"({"$type": "AttachmentSwapperByIndex", "attachmentType": "GearPowerAttachment",
            "_attachments": [{"sets": ["Back"]}, {"sets": ["Back", "Head1"]}],
            "_attachmentsMap": {"Back": )" +
                                 Objects(10) + R"(, "Head1": )" + Objects(11) + "}}";
        // Hands3 and Hands4 are listed as entries but have no objects in the map; Hands5 has one,
        // so the last entry can be seen.
        const std::string breakPower =
            R"({"$type": "AttachmentSwapperByIndex", "attachmentType": "BreakPowerAttachment",
            "_attachments": [{"sets": ["Hands1"]}, {"sets": ["Hands2"]}, {"sets": ["Hands3"]}, {"sets": ["Hands4"]},
                             {"sets": ["Hands5"]}],
            "_attachmentsMap": {"Hands1": )" +
            Objects(12) + R"(, "Hands2": )" + Objects(13) + R"(, "Hands5": )" + Objects(14) + "}}";
        // Of the four rules this is the one with a clip and an effect, so an animated update of
        // this type has something to play and spawn.
        const std::string ai = R"({"$type": "AttachmentSwapperByAIPower", "attachmentType": "AIPowerAttachment",
            "_swapAnimation": {"asset": "assets/anim/Swap.json"}, "_swapEffect": {"template": "templates/puff.json"},
            "attachmentMap": {"Green": )" +
                               Objects(15) + R"(, "Red": )" + Objects(16) + "}}";
        // A second gear rule: only a walk over every rule reaches it.
        const std::string secondGear = R"({"$type": "AttachmentSwapperByIndex", "attachmentType": "GearPowerAttachment",
            "_attachments": [{"sets": ["Tail1"]}], "_attachmentsMap": {"Tail1": )" +
                                       Objects(17) + "}}";
        // The order of the rules matters: the first gear rule stands before the second, and a
        // typed update stops at the first one that matches.
        const std::string components = R"(, {"type": "PlayerAttachments", "fields": {"_attachmentSwappers": [)" + gear +
                                       ", " + breakPower + ", " + ai + ", " + secondGear + R"(]}},
            {"type": "AiPowerActivator", "fields": {"_aiPowerEvents": {
              "Red": {"onActivate": [{"object": 18, "component": "LookProbe", "method": "SetLit", "arg": true}],
                      "onDeactivate": [{"object": 18, "component": "LookProbe", "method": "SetLit", "arg": false}]},
              "Yellow": {"onActivate": [{"object": 19, "component": "LookProbe", "method": "SetLit", "arg": true}]}}}})";
        std::string objects = Attachment(10, "Back") + Attachment(11, "Head1") + Attachment(12, "Hands1") +
                              Attachment(13, "Hands2") + Attachment(14, "Hands5") + Attachment(15, "Green") +
                              Attachment(16, "Red") + Attachment(17, "Tail1");
        objects += R"(, {"id": 18, "name": "RedAura", "parent": 1, "components": [{"type": "LookProbe"}]})";
        objects += R"(, {"id": 19, "name": "YellowAura", "parent": 1, "components": [{"type": "LookProbe"}]})";
        return MakePlayer(75, components, objects);
    }

    // Looks through the direct children only. An unknown name is reported as a failure, since the
    // false returned for it would otherwise satisfy an EXPECT_FALSE.
    bool Shown(const char* name) const {
        for (int i = 0; i < player->transform().childCount(); ++i) {
            const engine::SceneObject& child = player->transform().GetChild(i)->sceneObject();
            if (child.name() == name) return child.activeSelf();
        }
        ADD_FAILURE() << "no " << name;
        return false;
    }
    PlayerAttachments* Attachments() const { return player->GetComponent<PlayerAttachments>(); }
};

TEST_F(PlayerLooksTest, GearAttachmentsShowTheLevelEntryTheGearPowerReaches) {
    struct Case {
        int gearPower;
        bool back;
        bool head;
    };
    // Gear power n picks entry n - 1: 1 gives Back, 2 gives Back and Head1. Power 0 picks no entry
    // and hides both, and 6 stays at the second, the last one.
    const Case cases[] = {{0, false, false}, {1, true, false}, {2, true, true}, {6, true, true}};
    ASSERT_NE(MakeDressedPlayer(), nullptr);
    for (const Case& c : cases) {
        Player::PlayerSave()->SetGearPower(c.gearPower);
        // The save alone changes nothing on the player; this call reads the new level and switches
        // the parts.
        Attachments()->UpdateAttachments(AttachmentType::All, false);
        EXPECT_EQ(Shown("Back"), c.back) << "gear power " << c.gearPower;
        EXPECT_EQ(Shown("Head1"), c.head) << "gear power " << c.gearPower;
    }
}

TEST_F(PlayerLooksTest, ABreakPowerBeyondTheLastEntryKeepsTheLastEntrysGroups) {
    // Nine is past the five entries, so the choice has to stop at the fifth instead of running off
    // the list or showing nothing.
    Player::PlayerSave()->SetBreakPower(9);
    ASSERT_NE(MakeDressedPlayer(), nullptr);
    InitPlayer();
    EXPECT_TRUE(Shown("Hands5"));
    // Groups of lower entries are not kept on: just those named by the chosen entry are worn.
    EXPECT_FALSE(Shown("Hands1"));
    EXPECT_FALSE(Shown("Hands2"));
}

TEST_F(PlayerLooksTest, AnAnimatedAiPowerSwapShowsThePowersObjectsPlaysTheClipAndSpawnsTheEffect) {
    ASSERT_NE(MakeDressedPlayer(), nullptr);
    InitPlayer();
    EXPECT_FALSE(Shown("Red"));
    std::vector<Animation*> enqueued;
    player->AnimationEnqueued.Add(this, [&](Animation* a) { enqueued.push_back(a); });
    // The visual is moved away from the player's own position, so the check on the puff proves
    // that it spawns at the visual.
    player->Visual()->SetPosition(engine::Vector3(2, 0, 5));

    Player::PlayerSave()->SetAiPower(AiPowerType::Red, 1);
    Attachments()->UpdateAttachments(AttachmentType::AIPowerAttachment, true);
    EXPECT_TRUE(Shown("Red"));
    EXPECT_FALSE(Shown("Green"));
    ASSERT_EQ(enqueued.size(), 1u);
    EXPECT_EQ(enqueued[0], LoadAnimation("Swap"));
    const engine::SceneObject* puff = nullptr;
    for (engine::SceneObject* root : engine::SceneManager::GetActiveScene()->GetRootObjects())
        if (root->name() == "SwapPuff") puff = root;
    ASSERT_NE(puff, nullptr);
    EXPECT_EQ(puff->transform().position(), engine::Vector3(2, 0, 5));

    // Without animation nothing is played or spawned.
    Attachments()->UpdateAttachments(AttachmentType::AIPowerAttachment, false);
    // The count is still the one from the animated update, so the quiet update enqueued nothing.
    EXPECT_EQ(enqueued.size(), 1u);
}

TEST_F(PlayerLooksTest, ATypedUpdateUsesOnlyTheFirstRuleOfThatTypeAndAllUsesEvery) {
    // Set before InitPlayer, whose full update then puts on both Back and Tail1, the first entries
    // of the two gear rules.
    Player::PlayerSave()->SetGearPower(1);
    ASSERT_NE(MakeDressedPlayer(), nullptr);
    InitPlayer();
    EXPECT_TRUE(Shown("Tail1"));
    Player::PlayerSave()->SetGearPower(0);
    // Power 0 should hide both parts, but a typed update reaches just the first gear rule, so Back
    // goes and Tail1 is left as it was.
    Attachments()->UpdateAttachments(AttachmentType::GearPowerAttachment, false);
    EXPECT_FALSE(Shown("Back"));
    EXPECT_TRUE(Shown("Tail1"));  // the second gear rule was not asked
    Attachments()->UpdateAttachments(AttachmentType::All, false);
    EXPECT_FALSE(Shown("Tail1"));
}

TEST_F(PlayerLooksTest, AGearPowerLevelUpShowsTheNewAttachmentsAtOnceWithoutARevealToWaitFor) {
    ASSERT_NE(MakeDressedPlayer(), nullptr);
    InitPlayer();
    EXPECT_FALSE(Shown("Back"));
    // The test calls no update itself, so the level-up has to refresh the attachments on its own.
    player->IncreaseGearPower();
    EXPECT_TRUE(Shown("Back"));
}

TEST_F(PlayerLooksTest, AiPowerReactionsRunTheirListsAndInitSwitchesEveryPowerOff) {
    ASSERT_NE(MakeDressedPlayer(), nullptr);
    InitPlayer();
    EXPECT_EQ(LookProbe::calls, (std::vector<std::string>{"RedAura off"}));  // Yellow has no off list
    // Drops the calls made by InitPlayer, so the list below holds the toggles alone.
    LookProbe::calls.clear();
    player->ToggleAiPower(AiPowerType::Yellow, true);
    player->ToggleAiPower(AiPowerType::Red, true);
    player->ToggleAiPower(AiPowerType::Green, true);  // not mapped
    player->ToggleAiPower(AiPowerType::Yellow, false);
    // Four toggles leave two calls. Green has no reaction and Yellow has no off list, so neither
    // adds an entry; comparing the whole list also checks the order.
    EXPECT_EQ(LookProbe::calls, (std::vector<std::string>{"YellowAura on", "RedAura on"}));
}

class PlayerPassiveRegenerationTest : public PlayerFixture {
protected:
    void MakeWounded(int regeneration, int damage) {
        // The stat has to be in place before MakePlayer, which builds the player from it.
        extraStats = R"(, "Regeneration": {"_perkValue": [)" + std::to_string(regeneration) + "]}";
        ASSERT_NE(MakePlayer(75, R"(, {"type": "PlayerPassiveRegeneration"})"), nullptr);
        InitPlayer();
        // The hit comes after InitPlayer, so it is taken from the health he has once set up. A
        // damage of 0 leaves him unhurt.
        if (damage > 0) player->TakeDamage(AttackInfo(damage, nullptr));
    }
};

TEST_F(PlayerPassiveRegenerationTest, HealingComesInWholePointsAtATenthOfTheStatPerSecond) {
    MakeWounded(10, 50);
    ASSERT_EQ(player->CurrentHealth(), 50);
    struct Checkpoint {
        float seconds;
        int healed;
    };
    // Points are applied once more than one is stored, on the frame after; so the first lands after 1 s.
    const Checkpoint checkpoints[] = {{0.5f, 0}, {1.1f, 1}, {2.1f, 2}, {5.1f, 5}};
    float elapsed = 0.0f;
    for (const Checkpoint& c : checkpoints) {
        // Runs just the frames still missing up to the checkpoint, rounded to the nearest: 30, 36,
        // 60 and 180, which make 306 frames or 5.1 s. Elapsed then grows by the frames really run,
        // so rounding does not add up.
        const int frames = static_cast<int>((c.seconds - elapsed) * 60.0f + 0.5f);
        Frames(frames);
        elapsed += static_cast<float>(frames) / 60.0f;
        EXPECT_EQ(player->CurrentHealth() - 50, c.healed) << "after " << c.seconds << " s";
    }
}

TEST_F(PlayerPassiveRegenerationTest, AFasterStatHealsFaster) {
    MakeWounded(30, 50);
    // A stat of 30 earns 3 points a second. Three frames past the full 3 s keep the check clear of
    // the moment when the ninth point lands.
    Frames(183);  // 3.05 s: 9.15 points earned
    EXPECT_EQ(player->CurrentHealth() - 50, 9);
}

TEST_F(PlayerPassiveRegenerationTest, WithoutRegenerationNothingIsEverHealed) {
    MakeWounded(0, 50);
    Frames(600);
    EXPECT_EQ(player->CurrentHealth(), 50);
}

TEST_F(PlayerPassiveRegenerationTest, AtFullHealthTheWholePointsAreDroppedNotSavedUp) {
    MakeWounded(10, 0);
    Frames(60 * 5);  // five points earned at full health, all dropped
    EXPECT_EQ(player->CurrentHealth(), player->MaxHealth());
    player->TakeDamage(AttackInfo(20, nullptr));
    Frames(30);
    // Half a second heals at most the one point a stored fraction completes; saved-up points would heal five.
    EXPECT_GE(player->CurrentHealth(), player->MaxHealth() - 20);
    EXPECT_LE(player->CurrentHealth(), player->MaxHealth() - 19);
}

TEST_F(PlayerPassiveRegenerationTest, ADeadPlayerIsNotHealed) {
    MakeWounded(100, 0);
    // Far more than his 100 health; the check at the end also shows that health rests at 0 and
    // does not go negative.
    player->TakeDamage(AttackInfo(1000, nullptr));
    ASSERT_FALSE(player->IsAlive());
    // Removed before the death flow revives him: only the regeneration could bring health back now.
    player->GetComponent<PlayerPassiveRegeneration>()->Update();
    EXPECT_EQ(player->CurrentHealth(), 0);
}

// Adds nothing to the fixture; the separate type gives these tests a suite name of their own.
class PlayerLowHealthSoundMufflerTest : public PlayerFixture {};

TEST_F(PlayerLowHealthSoundMufflerTest, BelowHalfHealthTheCutoffsCloseLinearlyToTheirMinimum) {
    // The exposed names are the keys under which the muffler sets its cutoffs and the test reads
    // them back, so they have to match exactly.
    auto* mixer = LoadAsset<engine::AudioMixer>("assets/mixer.json", R"({"type": "AudioMixer", "fields": {
        "groups": [{"name": "Master"}, {"name": "Sfx", "parent": "Master"}, {"name": "Music", "parent": "Master"}],
        "exposedParameters": [{"name": "HealthMuffleFreq", "group": "Sfx", "kind": "Cutoff"},
                              {"name": "MusicHealthMuffleFreq", "group": "Music", "kind": "Cutoff"}]}})");
    ASSERT_NE(mixer, nullptr);
    // Only the music range is authored here. The effects range keeps the component's defaults,
    // which the expected values show to be 1500 to 22000.
    ASSERT_NE(MakePlayer(75, R"(, {"type": "PlayerLowHealthSoundMuffler", "fields": {
        "_player": {"object": 1, "component": "Player"}, "_audioMixer": {"asset": "assets/mixer.json"},
        "_minFrequencyMusic": 500, "_maxFrequencyMusic": 10500}})"),
              nullptr);
    InitPlayer();
    struct Case {
        int health;
        float effects;
        float music;
    };
    // Health out of 100.
    const Case cases[] = {{100, 22000, 10500}, {60, 22000, 10500}, {50, 22000, 10500},
                          {25, 11750, 5500},   {10, 5600, 2500},   {0, 1500, 500}};
    // Below 50 the open share is health / 50. At 10 it is 0.2, so effects are 1500 + 0.2 × 20500 =
    // 5600 and music is 500 + 0.2 × 10000 = 2500. The row with health 0 comes last, so no later
    // row starts from a dead player.
    for (const Case& c : cases) {
        // Passes the difference to the wanted health, for example -25 to go from 50 to 25. No
        // frame runs before the cutoffs are read, so they must follow the change at once.
        player->ModifyHealth(c.health - player->CurrentHealth());
        float effects = 0.0f;
        float music = 0.0f;
        ASSERT_TRUE(mixer->GetFloat("HealthMuffleFreq", effects));
        ASSERT_TRUE(mixer->GetFloat("MusicHealthMuffleFreq", music));
        EXPECT_NEAR(effects, c.effects, 0.5f) << "health " << c.health;
        EXPECT_NEAR(music, c.music, 0.5f) << "health " << c.health;
    }
}

}  // namespace
}  // namespace vexa::test
