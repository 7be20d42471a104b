/*
 * Shows the game's popovers from their real templates and reads back what their cards display. The
 * base fixture loads the templates and the interface manager; here a sound recorder is added,
 * along with helpers that find labels, images and picture cells by node name. The tests call a
 * popover's show method, run time in frames of 0.05 s and check the text typed, the pictures shown
 * and the sounds started so far. Sprites come from MakeSprite and are owned by the fixture, so
 * they outlive the popovers' use of them within a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/Scriptables/SoundEffect.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/SupportEvents.h"
#include "game/core/ui/UIComingSoonPopover.h"
#include "game/core/ui/UIInfoPopover.h"
#include "game/core/ui/UIRandomSpeech.h"
#include "game/core/ui/UIRandomVisualSpeech.h"
#include "game/core/ui/UIVisualDialogueCell.h"
#include "tests/audio/SoundSetRecorder.h"
#include "tests/game/core/ui/WorldPopoverFixture.h"

namespace vexa::test {
namespace {

class WorldPopoversTest : public WorldPopoverFixture {
protected:
    // A node of the bubble's card.
    static engine::Transform* Node(Popover& popover, const char* name) {
        // Nodes are looked up directly under the card. A missing one is recorded as a failure
        // under its name and gives nullptr, which Label, Picture and Cells check before going on.
        engine::Transform* card = popover.transform().Find("Card");
        engine::Transform* node = card != nullptr ? card->Find(name) : nullptr;
        EXPECT_NE(node, nullptr) << name;
        return node;
    }
    static engine::Text* Label(Popover& popover, const char* name) {
        engine::Transform* node = Node(popover, name);
        return node != nullptr ? node->sceneObject().GetComponent<engine::Text>() : nullptr;
    }
    static engine::Image* Picture(Popover& popover, const char* name) {
        engine::Transform* node = Node(popover, name);
        return node != nullptr ? node->sceneObject().GetComponent<engine::Image>() : nullptr;
    }
    // The pictures of the cells in the bubble's row.
    static std::vector<std::string> Cells(Popover& popover) {
        std::vector<std::string> names;
        engine::Transform* row = Node(popover, "Pictures");
        if (row == nullptr) return names;
        for (UIVisualDialogueCell* cell : row->sceneObject().GetComponentsInChildren<UIVisualDialogueCell>()) {
            // A cell without an image or sprite is listed as "none" instead of being skipped, so
            // the size of the list is still the number of cells.
            engine::Sprite* s = cell->dialogueImage() != nullptr ? cell->dialogueImage()->sprite() : nullptr;
            names.push_back(s != nullptr ? s->name() : "none");
        }
        return names;
    }
    void SetUp() override {
        WorldPopoverFixture::SetUp();
        audio = std::make_unique<SoundSetRecorder>(std::vector<std::string>{"Chirp"});
    }
    int Played(const std::string& sound) { return audio->Started(sound); }

    std::unique_ptr<SoundSetRecorder> audio;
};

TEST_F(WorldPopoversTest, TheInfoBubbleShowsWhatItIsGivenOverItsPoint) {
    auto* info = ui->GetPopover<UIInfoPopover>();
    ASSERT_NE(info, nullptr);
    engine::Sprite* nest = MakeSprite("nest");
    info->SetupAndShow({1.0f, 2.0f, 3.0f}, nest, "THE NEST", "Bring eggs here.");
    EXPECT_TRUE(Shown(info));
    EXPECT_EQ(Label(*info, "Title")->text(), "THE NEST");
    EXPECT_EQ(Label(*info, "Description")->text(), "Bring eggs here.");
    // Compares pointers: the bubble must show the very sprite it was given.
    EXPECT_EQ(Picture(*info, "Icon")->sprite(), nest);
    info->Hide();
    EXPECT_FALSE(Shown(info));
}

TEST_F(WorldPopoversTest, AnyLineTypesItselfInHalfASecond) {
    auto* speech = ui->GetPopover<UIRandomSpeech>();
    ASSERT_NE(speech, nullptr);
    struct Case {
        std::string line;
        // The typing time is fixed, not the speed: after 0.25 s, 20 of 40 characters show, but
        // just 2 of the 4 in "Hey!".
        int halfway;
    } cases[] = {{std::string(40, 'a'), 20}, {"Hey!", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        speech->SetupAndShow({0.0f, 0.0f, 0.0f}, MakeSprite("raptor"), "RAPTOR", c.line);
        engine::Text* line = Label(*speech, "Line");
        EXPECT_EQ(line->text(), c.line);
        // The whole line is set at once and typing merely raises the visible count. On the second
        // pass the bubble is still shown from the first, so the count must also go back to 0.
        EXPECT_EQ(line->visibleCharacterCount(), 0);
        RunFor(0.25);
        // A difference of one character is allowed, as the count is a whole number taken at a
        // frame step.
        EXPECT_NEAR(line->visibleCharacterCount(), c.halfway, 1);
        // 0.55 s in all, just past the half second that typing may take.
        RunFor(0.3);
        EXPECT_EQ(line->visibleCharacterCount(), static_cast<int>(c.line.size()));
        EXPECT_EQ(Label(*speech, "Name")->text(), "RAPTOR");
    }
}

TEST_F(WorldPopoversTest, PicturesAppearOneByOneWithTheirSoundAndAFreshShowStartsAnew) {
    auto* speech = ui->GetPopover<UIRandomVisualSpeech>();
    ASSERT_NE(speech, nullptr);
    SoundEffect& chirp = *audio->sounds().Sound("Chirp");
    const std::vector<engine::Ref<engine::Sprite>> pictures{engine::Ref<engine::Sprite>(MakeSprite("egg")),
                                                            engine::Ref<engine::Sprite>(MakeSprite("heart")),
                                                            engine::Ref<engine::Sprite>(MakeSprite("nest"))};
    speech->SetupAndShow({0.0f, 0.0f, 0.0f}, nullptr, "COMPY", pictures);
    // Set after the show, yet still in time for the first picture, because no cell appears until a
    // frame has run.
    speech->SetSoundEffect(&chirp);
    EXPECT_TRUE(Cells(*speech).empty());
    RunFor(0.05);
    EXPECT_EQ(Cells(*speech), (std::vector<std::string>{"egg"}));
    // The pictures come half a second apart, so the checks fall at 0.05, 0.55 and 1.05 s.
    RunFor(0.5);
    EXPECT_EQ(Cells(*speech), (std::vector<std::string>{"egg", "heart"}));
    RunFor(0.5);
    EXPECT_EQ(Cells(*speech), (std::vector<std::string>{"egg", "heart", "nest"}));
    // One start per picture, the first included.
    EXPECT_EQ(Played("Chirp"), 3);
    RunFor(1.0);
    // Another second adds nothing once the list is used up.
    EXPECT_EQ(Cells(*speech).size(), 3u);

    // The new show has to clear the three old cells, or "heart" would be added behind them.
    speech->SetupAndShow({0.0f, 0.0f, 0.0f}, nullptr, "COMPY", {pictures[1]});
    RunFor(0.05);
    EXPECT_EQ(Cells(*speech), (std::vector<std::string>{"heart"}));
    // Shown with no pictures, the bubble keeps what it showed.
    speech->SetupAndShow({0.0f, 0.0f, 0.0f}, nullptr, "COMPY", {});
    RunFor(0.05);
    EXPECT_EQ(Cells(*speech), (std::vector<std::string>{"heart"}));
}

TEST_F(WorldPopoversTest, HidingThePictureBubbleStopsItsSequence) {
    auto* speech = ui->GetPopover<UIRandomVisualSpeech>();
    ASSERT_NE(speech, nullptr);
    speech->SetupAndShow(
        {0.0f, 0.0f, 0.0f}, nullptr, "COMPY",
        {engine::Ref<engine::Sprite>(MakeSprite("egg")), engine::Ref<engine::Sprite>(MakeSprite("egg"))});
    RunFor(0.05);
    // Hidden after the first picture. The second would have come at about 0.55 s, but switching
    // the object back on does not resume the sequence, so one cell remains a second later.
    speech->sceneObject().SetActive(false);
    speech->sceneObject().SetActive(true);
    RunFor(1.0);
    EXPECT_EQ(Cells(*speech).size(), 1u);
}

TEST_F(WorldPopoversTest, TheComingSoonButtonAsksForTheChatPage) {
    auto* soon = ui->GetPopover<UIComingSoonPopover>();
    ASSERT_NE(soon, nullptr);
    int asked = 0;
    // The popover announces the request as an event, so the test listens for it and expects one
    // call for one click.
    auto sub = SupportEvents::DiscordPageRequested.Subscribe([&] { ++asked; });
    soon->Show({0.0f, 0.0f, 0.0f});
    soon->OnClick();
    EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace vexa::test
