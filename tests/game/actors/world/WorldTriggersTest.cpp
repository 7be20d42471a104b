/*
 * Sends player and enemy colliders into the enter and exit handlers of the world's triggers and
 * checks which popover is showing afterwards. One scene holds all the triggers, and a quest save
 * decides which info volumes are active. Info triggers need Init after loading, after which they
 * react to the quest event; the coming-soon and character triggers are used straight away. The
 * handlers are called directly, so a test decides exactly who enters and leaves, and when.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Text.h"
#include "framework/save/Save.h"
#include "game/actors/player/Player.h"
#include "game/actors/world/ComingSoonPopoverTrigger.h"
#include "game/actors/world/InfoPopoverTrigger.h"
#include "game/actors/world/RandomSpeechTrigger.h"
#include "game/actors/world/RandomVisualSpeechTrigger.h"
#include "game/core/level/QuestEvents.h"
#include "game/core/save/QuestSave.h"
#include "game/core/ui/UIComingSoonPopover.h"
#include "game/core/ui/UIInfoPopover.h"
#include "game/core/ui/UIRandomSpeech.h"
#include "game/core/ui/UIRandomVisualSpeech.h"
#include "game/core/world/WorldObjectRegistry.h"
#include "tests/game/core/ui/WorldPopoverFixture.h"

namespace vexa::test {
namespace {

// The world's triggers as a scene authors them: three info volumes between the quests "nest" and "lab" (one that
// stays after "lab", one without a show quest), a coming-soon volume and two characters.
constexpr const char* kScene = R"({"objects": [
    {"id": 1, "name": "Registry", "components": [{"type": "WorldObjectRegistry"}]},
    {"id": 2, "name": "Nest Info", "components": [{"type": "SphereCollider", "fields": {"isTrigger": true}},
        {"type": "InfoPopoverTrigger", "fields": {"_title": "THE NEST", "_description": "Bring eggs here.",
            "_uiWorldOffset": {"x": 0, "y": 2, "z": 0}, "_showAfterQuestId": "nest", "_hideAfterQuestId": "lab"}}]},
    {"id": 3, "name": "Lasting Info", "components": [{"type": "SphereCollider", "fields": {"isTrigger": true}},
        {"type": "InfoPopoverTrigger", "fields": {"_title": "THE LAB", "_showAfterQuestId": "nest",
            "_hideAfterQuestId": "lab", "_dontHideAfterQuest": true}}]},
    {"id": 4, "name": "Nameless Info", "components": [{"type": "SphereCollider", "fields": {"isTrigger": true}},
        {"type": "InfoPopoverTrigger", "fields": {"_title": "NEVER"}}]},
    {"id": 5, "name": "Coming Soon", "components": [{"type": "SphereCollider", "fields": {"isTrigger": true}},
        {"type": "ComingSoonPopoverTrigger", "fields": {"_uiWorldOffset": {"x": 0, "y": 3, "z": 0}}}]},
    {"id": 6, "name": "Raptor", "components": [{"type": "SphereCollider", "fields": {"isTrigger": true}},
        {"type": "RandomSpeechTrigger", "fields": {"_dialogueData": {"asset": "data/raptor.json"}}}]},
    {"id": 7, "name": "Compy", "components": [{"type": "SphereCollider", "fields": {"isTrigger": true}},
        {"type": "RandomVisualSpeechTrigger", "fields": {"_randomVisualDialogueData": {"asset": "data/compy.json"}}}]}
]})";

class WorldTriggersTest : public WorldPopoverFixture {
protected:
    void SetUp() override {
        WorldPopoverFixture::SetUp();
        // The save is a singleton, so quests claimed by an earlier test are dropped before this
        // scene's triggers can see them.
        Save::ResetSave();
        // The data files are written before the scene is loaded because its character triggers
        // refer to them by path. The three lines have equal weight, so a series of entries can be
        // expected to bring up all of them.
        Write("data/raptor.json", R"({"type": "RandomDialogueData", "fields": {"_characterName": "RAPTOR",
            "_randomDialogueData": [{"_dialogue": "Grr.", "_randomnessWeight": 1},
                                    {"_dialogue": "Hiss!", "_randomnessWeight": 1},
                                    {"_dialogue": "Snap.", "_randomnessWeight": 1}]}})");
        Write("data/compy.json", R"({"type": "RandomVisualDialogueData", "fields": {"_characterName": "COMPY",
            "_randomVisualData": [{"_visualSequence": [null, null], "_randomnessWeight": 1}]}})");
        auto op = LoadScene("__VexaBase", kScene);
        ASSERT_FALSE(op->failed()) << op->error();
        for (engine::SceneObject* root : op->scene()->GetRootObjects())
            objects_.push_back(root);
        engine::SceneObject* playerObject = engine::SceneObject::Create("Player");
        player = playerObject->AddComponent<engine::SphereCollider>();
        playerObject->AddComponent<Player>();
        raptor = engine::SceneObject::Create("Enemy")->AddComponent<engine::SphereCollider>();
    }

    // Searches the roots gathered at load, so an object that has been switched off since is still
    // found. The player and the enemy are created apart from the scene and are not in this list.
    engine::SceneObject* Object(const std::string& name) const {
        for (engine::SceneObject* o : objects_)
            if (o->name() == name) return o;
        ADD_FAILURE() << "no object " << name;
        return nullptr;
    }
    template <class T>
    T* Trigger(const std::string& name) const {
        return Object(name)->GetComponent<T>();
    }
    // The claim is recorded before the event is raised. The event carries null, so a listener has
    // to look in the save to learn which quest was claimed, and in the opposite order it would
    // still see the old state.
    static void Claim(const std::string& quest) {
        Save::Instance().GetData<QuestSave>()->ClaimQuest(quest);
        QuestEvents::QuestClaimed.Raise(nullptr);
    }
    // The level's part after load: every registered info trigger is given Init.
    static void InitInfoTriggers() {
        for (InfoPopoverTrigger* t : WorldObjectRegistry::Instance()->Get<InfoPopoverTrigger>(false))
            t->Init();
    }
    // A popover that the UI does not have counts as not shown, so a test can ask without checking
    // for null first.
    template <class T>
    bool PopoverShown() const {
        T* popover = ui->GetPopover<T>();
        return popover != nullptr && Shown(popover);
    }

    engine::Collider* player = nullptr;
    engine::Collider* raptor = nullptr;

private:
    std::vector<engine::SceneObject*> objects_;
};

// With no claim all three volumes are off. Claiming "nest" turns on the two that name it as their
// show quest. Claiming "lab" turns off the first, while the lasting one stays because of
// _dontHideAfterQuest. The nameless one has no show quest and stays off throughout.
TEST_F(WorldTriggersTest, InfoTriggersAreInTheWorldBetweenTheirTwoQuests) {
    ASSERT_EQ(WorldObjectRegistry::Instance()->Get<InfoPopoverTrigger>(false).size(), 3u);
    struct Step {
        const char* claim;
        bool nest;
        bool lasting;
    } steps[] = {{nullptr, false, false}, {"nest", true, true}, {"lab", false, true}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.claim != nullptr ? s.claim : "at load");
        // The row with a null claim stands for the moment after loading. Init runs only there, so
        // the later rows pass only if the triggers follow the quest event by themselves.
        if (s.claim == nullptr) {
            InitInfoTriggers();
        } else {
            Claim(s.claim);
        }
        EXPECT_EQ(Object("Nest Info")->activeSelf(), s.nest);
        EXPECT_EQ(Object("Lasting Info")->activeSelf(), s.lasting);
        EXPECT_FALSE(Object("Nameless Info")->activeSelf());
    }
}

TEST_F(WorldTriggersTest, TheHideQuestTakesTheInfoBubbleAwayFromThePlayerInside) {
    // Here the quest is claimed before Init, so the trigger has to take its state from the save,
    // as when a game is loaded with the quest already done.
    Claim("nest");
    InitInfoTriggers();
    auto* nest = Trigger<InfoPopoverTrigger>("Nest Info");
    nest->OnTriggerEnter(*player);
    ASSERT_TRUE(PopoverShown<UIInfoPopover>());
    engine::Transform* title = ui->GetPopover<UIInfoPopover>()->transform().Find("Card")->Find("Title");
    EXPECT_EQ(title->sceneObject().GetComponent<engine::Text>()->text(), "THE NEST");
    // No exit is sent for the player. The bubble has to close because the claim switches its
    // trigger off, not because somebody left.
    Claim("lab");
    EXPECT_FALSE(Object("Nest Info")->activeSelf());
    EXPECT_FALSE(PopoverShown<UIInfoPopover>());
}

TEST_F(WorldTriggersTest, OnlyThePlayerOpensABubble) {
    // The nest quest is claimed so that the info trigger is active. Otherwise a closed bubble
    // might only mean that the volume was off, and say nothing about the enemy being ignored.
    Claim("nest");
    InitInfoTriggers();
    Trigger<InfoPopoverTrigger>("Nest Info")->OnTriggerEnter(*raptor);
    Trigger<ComingSoonPopoverTrigger>("Coming Soon")->OnTriggerEnter(*raptor);
    Trigger<RandomSpeechTrigger>("Raptor")->OnTriggerEnter(*raptor);
    Trigger<RandomVisualSpeechTrigger>("Compy")->OnTriggerEnter(*raptor);
    EXPECT_TRUE(ui->activePopovers().empty());
    // An ignored visitor must not even make the character pick a line, which a closed popover
    // alone would not show.
    EXPECT_TRUE(Trigger<RandomSpeechTrigger>("Raptor")->charDialogue().empty());

    Trigger<ComingSoonPopoverTrigger>("Coming Soon")->OnTriggerEnter(*player);
    EXPECT_TRUE(PopoverShown<UIComingSoonPopover>());
    // An enemy leaving while the player is still inside must not close the player's bubble, so the
    // exit handler has to check who it is as well.
    Trigger<ComingSoonPopoverTrigger>("Coming Soon")->OnTriggerExit(*raptor);
    EXPECT_TRUE(PopoverShown<UIComingSoonPopover>());
    Trigger<ComingSoonPopoverTrigger>("Coming Soon")->OnTriggerExit(*player);
    EXPECT_FALSE(PopoverShown<UIComingSoonPopover>());
}

TEST_F(WorldTriggersTest, ACharacterSaysALineOfItsOwnAtEachEntry) {
    auto* speech = Trigger<RandomSpeechTrigger>("Raptor");
    // The popover's card is fetched before the first entry and read again in each pass, so the
    // texts have to be updated on this same card.
    engine::Transform* card = ui->GetPopover<UIRandomSpeech>()->transform().Find("Card");
    std::set<std::string> lines;
    // If the draws are independent, the chance of missing a given line in 30 entries is (2/3)^30,
    // about 5 in a million, so the set below is complete in practice without fixing the random
    // seed.
    for (int i = 0; i < 30; ++i) {
        speech->OnTriggerEnter(*player);
        ASSERT_TRUE(PopoverShown<UIRandomSpeech>());
        EXPECT_EQ(card->Find("Line")->sceneObject().GetComponent<engine::Text>()->text(), speech->charDialogue());
        EXPECT_EQ(card->Find("Name")->sceneObject().GetComponent<engine::Text>()->text(), "RAPTOR");
        lines.insert(speech->charDialogue());
        speech->OnTriggerExit(*player);
        EXPECT_FALSE(PopoverShown<UIRandomSpeech>());
    }
    // Comparing the whole set checks both ways: each authored line came up, and nothing else did,
    // such as an empty text.
    EXPECT_EQ(lines, (std::set<std::string>{"Grr.", "Hiss!", "Snap."}));

    // Switched off with the player inside, it takes its bubble along.
    speech->OnTriggerEnter(*player);
    Object("Raptor")->SetActive(false);
    EXPECT_FALSE(PopoverShown<UIRandomSpeech>());
}

TEST_F(WorldTriggersTest, APictureCharacterShowsItsDrawnSequence) {
    auto* speech = Trigger<RandomVisualSpeechTrigger>("Compy");
    speech->OnTriggerEnter(*player);
    EXPECT_TRUE(PopoverShown<UIRandomVisualSpeech>());
    // Both pictures of the authored sequence are null. The count of 2 shows that empty entries
    // keep their place and are not dropped.
    EXPECT_EQ(speech->charVisualDialogue().size(), 2u);
    speech->OnTriggerExit(*player);
    EXPECT_FALSE(PopoverShown<UIRandomVisualSpeech>());
}

}  // namespace
}  // namespace vexa::test
