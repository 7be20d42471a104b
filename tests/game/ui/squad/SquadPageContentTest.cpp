// The info panel's squad page and the minion facts pop-up, reached through the shipped interface: the list and
// showcase follow the unlocked minions, selection switches between the showcase and one minion, and the facts pop-up
// shows the minion, its egg and a ticker of fun facts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/save/Save.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/save/CurrenciesSave.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/ui/VexaUIManager.h"
#include "game/ui/info/UIInfoPanel.h"
#include "game/ui/panels/UIGameplayPanel.h"
#include "game/ui/squad/UIInfoSquadPage.h"
#include "game/ui/squad/UIMinionAttachmentButton.h"
#include "game/ui/squad/UIMinionInfoPopup.h"
#include "tests/game/core/config/ConfigTesting.h"
#include "tests/game/ui/BackKey.h"
#include "tests/game/ui/GameInterfaceContent.h"

namespace vexa {
namespace {

// Builds the game interface over a units database and drives the squad page by tapping its
// entries, reading the result from the scene by object name. The unlocked minions and their levels
// live in the global save, which the tests change through Base(); the page follows it while shown
// and is rebuilt on the next show. ShowPanel has to come first, then an entry is tapped to bring
// up its description, and OpenFacts goes on from there to the pop-up. Page entries are replaced on
// a rebuild, so EntryOf looks them up afresh each time.
constexpr const char* kUnits = R"({"type": "UnitsDatabase", "fields": {"_minionInfos": {
    "VexaMelee": {"asset": "assets/config/minions/VexaMelee.json"},
    "VexaRanged": {"asset": "assets/config/minions/VexaRanged.json"},
    "Heavy": {"asset": "assets/config/minions/Heavy.json"},
    "VexaTricer": {"asset": "assets/config/minions/VexaTricer.json"}}}})";
// Only the Heavy gets upgrade icons here. Their index is what the attachment test relies on: level
// 2 maps to index 1, heavy_up_1.
constexpr const char* kSprites = R"({"type": "SpriteDatabase", "fields": {"_minionUpgradeIcons": {
    "Heavy": {"sprites": ["heavy_up_0", "heavy_up_1", "heavy_up_2", "heavy_up_3"]}}}})";
// Both paths must match the names under which SetUp writes the two databases.
constexpr const char* kResources = R"({"type": "GameResources", "fields": {
    "_unitsDatabase": {"asset": "assets/squad-units.json"}, "_spriteDatabase": {"asset": "assets/squad-sprites.json"}}})";

// Unlike a fixture that opens its screen on demand, this one builds the interface in SetUp, so
// tests change only the save before showing the panel.
class SquadPageContentTest : public test::ConfigFixture {
protected:
    // The databases are written before the resources that refer to them are loaded. The save is
    // reset before the wallet takes its data from it, and the interface comes last because it is
    // built over the running services.
    void SetUp() override {
        test::ConfigFixture::SetUp();
        for (const char* path : test::GameInterfaceTemplates())
            CopyGameContent(path);
        for (const char* type : {"VexaMelee", "VexaRanged", "Heavy", "VexaTricer"})
            CopyGameContent(std::string("assets/config/minions/") + type + ".json");
        Write("assets/squad-units.json", kUnits);
        Write("assets/squad-sprites.json", kSprites);
        Write("assets/squad-resources.json", kResources);
        auto resources = engine::Assets::Load<GameResources>("assets/squad-resources.json");
        ASSERT_TRUE(resources) << resources.error().message;
        services = &StartGameServices(*resources);
        Save::ResetSave();
        Currencies::Init(Save::Instance().GetData<CurrenciesSave>());
        ui = test::MakeGameInterface([this](VexaUIManager& made) { services->ui = &made; });
        ASSERT_NE(ui, nullptr);
    }
    void TearDown() override {
        Save::ResetSave();
        test::ConfigFixture::TearDown();
    }

    // Goes through Save::Instance() on each call, so no reference is held across a ResetSave.
    static VexaBaseSave& Base() { return Save::Instance().GetData<GameProgressSave>()->GetBaseSave(); }
    // Returns the page owned by the panel. It is the same object after a hide and a new show, so a
    // test may keep the reference, but not the entries inside it.
    UIInfoSquadPage& ShowPanel() {
        auto* panel = ui->ShowPanel<UIInfoPanel>();
        EXPECT_NE(panel, nullptr);
        Frames(30);
        // The panel opens on the player page; the squad tab shows this one.
        panel->squadTab()->OnClicked();
        return *panel->squadPage();
    }
    // Keeps the order of the list and skips entries that are null or hidden, so comparing with a
    // vector checks the order too.
    static std::vector<AgentType> Listed(const UIInfoSquadPage& page) {
        std::vector<AgentType> types;
        for (const auto& entry : page.minionInstances()) {
            if (entry.Get() != nullptr && entry->sceneObject().activeInHierarchy())
                types.push_back(entry->MinionType());
        }
        return types;
    }
    // Reads the showcase slots in the order of their container. The tests compare this with the
    // unlocked minions, so that order has to agree with the list's.
    static std::vector<AgentType> Lit(const UIInfoSquadPage& page) {
        std::vector<AgentType> types;
        const engine::Transform* showcase = page.transform().Find("Showcase");
        for (const auto& [type, slot] : showcase->sceneObject().GetComponent<UIInfoSquadMinionsShowcase>()->minions()) {
            if (slot->lit()) types.push_back(type);
        }
        return types;
    }
    // A part that does not exist counts as not shown. The whole hierarchy is considered, so a part
    // inside a hidden panel is not shown either.
    static bool Shown(const UIInfoSquadPage& page, const char* name) {
        const engine::Transform* part = page.transform().Find(name);
        return part != nullptr && part->sceneObject().activeInHierarchy();
    }
    // Gives null for a minion that is not listed, so callers unlock it and show the panel first.
    static UIInfoSquadMinionSelectionItem* EntryOf(const UIInfoSquadPage& page, AgentType type) {
        for (const auto& entry : page.minionInstances())
            if (entry.Get() != nullptr && entry->MinionType() == type) return entry.Get();
        return nullptr;
    }
    static std::string DescriptionName(const UIInfoSquadPage& page) {
        return page.transform().Find("Description")->Find("Name")->sceneObject().GetComponent<engine::Text>()->text();
    }
    // Looks at each preview's own flag, not the hierarchy, so a preview left on would be found
    // even while the description is hidden. All four must exist.
    static std::vector<std::string> ShownPreviews(const UIInfoSquadPage& page) {
        std::vector<std::string> shown;
        for (const char* name : {"VexaMeleePreview", "VexaRangedPreview", "HeavyPreview", "VexaTricerPreview"}) {
            if (page.transform().Find("Description")->Find(name)->sceneObject().activeSelf()) shown.push_back(name);
        }
        return shown;
    }
    // The info button belongs to the description, which appears only once a minion is selected, so
    // its entry is tapped first. The wait lasts one second, and the back hint test counts its
    // times from there.
    UIMinionInfoPopup* OpenFacts(UIInfoSquadPage& page, AgentType type) {
        EXPECT_TRUE(EntryOf(page, type)->GetComponent<engine::Button>()->Click());
        const engine::Transform* info = page.transform().Find("Description")->Find("InfoButton");
        EXPECT_TRUE(info->sceneObject().GetComponent<engine::Button>()->Click());
        Frames(60);
        UIMinionInfoPopup* popup = ui->GetPopup<UIMinionInfoPopup>();
        EXPECT_TRUE(popup != nullptr && popup->sceneObject().activeInHierarchy());
        return popup;
    }
    static std::string TextOf(const UIMinionInfoPopup& popup, const char* name) {
        return popup.transform().Find("Card")->Find(name)->sceneObject().GetComponent<engine::Text>()->text();
    }

    test::ConfigServices* services = nullptr;
    VexaUIManager* ui = nullptr;
};

TEST_F(SquadPageContentTest, TheListAndShowcaseFollowTheUnlockedMinionsAndOpenOnAllOfThem) {
    struct Case {
        std::vector<AgentType> unlocked;
    };
    // With nothing unlocked the list is empty, yet the entry for all minions is still selected.
    // The third case leaves a gap, melee and heavy without ranged, so the list must close up and
    // keep the order.
    for (const Case& c :
         std::vector<Case>{{{}},
                           {{AgentType::VexaMelee}},
                           {{AgentType::VexaMelee, AgentType::Heavy}},
                           {{AgentType::VexaMelee, AgentType::VexaRanged, AgentType::Heavy, AgentType::VexaTricer}}}) {
        SCOPED_TRACE(c.unlocked.size());
        // The save carries over from one case to the next, so all four are locked before the
        // wanted ones are unlocked.
        for (AgentType type : {AgentType::VexaMelee, AgentType::VexaRanged, AgentType::Heavy, AgentType::VexaTricer})
            Base().LockMinion(type);
        for (AgentType type : c.unlocked)
            Base().UnlockMinion(type);
        UIInfoSquadPage& page = ShowPanel();
        EXPECT_EQ(Listed(page), c.unlocked);
        EXPECT_EQ(Lit(page), c.unlocked);
        EXPECT_EQ(page.currentSelectedMinion(), page.allMinionsItem());
        EXPECT_TRUE(page.allMinionsItem()->selected());
        EXPECT_TRUE(Shown(page, "Showcase"));
        EXPECT_FALSE(Shown(page, "Description"));
        for (const auto& entry : page.minionInstances())
            EXPECT_FALSE(entry->selected());
        // The panel is hidden so that the next case opens it anew; the page rebuilds its list on
        // showing.
        ui->GetPanel<UIInfoPanel>()->Hide(false);
        Frames(30);
    }
}

TEST_F(SquadPageContentTest, AMinionsEntryShowsItsNameAndPreviewAndTheAllEntryTheShowcaseAgain) {
    Base().UnlockMinion(AgentType::VexaMelee);
    Base().UnlockMinion(AgentType::Heavy);
    UIInfoSquadPage& page = ShowPanel();
    ASSERT_TRUE(EntryOf(page, AgentType::Heavy)->GetComponent<engine::Button>()->Click());
    EXPECT_FALSE(Shown(page, "Showcase"));
    EXPECT_TRUE(Shown(page, "Description"));
    // The displayed name comes from the minion's configuration and differs from its type: the
    // Heavy is called Spiky, and VexaMelee below is Compy.
    EXPECT_EQ(DescriptionName(page), "Spiky");
    // The whole list is compared, so a second preview left on would fail as surely as a missing
    // one.
    EXPECT_EQ(ShownPreviews(page), (std::vector<std::string>{"HeavyPreview"}));
    EXPECT_EQ(EntryOf(page, AgentType::Heavy)->portraitName(), "portrait_heavy");
    EXPECT_TRUE(EntryOf(page, AgentType::Heavy)->selected());
    EXPECT_FALSE(page.allMinionsItem()->selected());

    // From one minion to another: only the new one's preview stays.
    ASSERT_TRUE(EntryOf(page, AgentType::VexaMelee)->GetComponent<engine::Button>()->Click());
    EXPECT_EQ(DescriptionName(page), "Compy");
    EXPECT_EQ(ShownPreviews(page), (std::vector<std::string>{"VexaMeleePreview"}));
    EXPECT_FALSE(EntryOf(page, AgentType::Heavy)->selected());

    ASSERT_TRUE(page.allMinionsItem()->GetComponent<engine::Button>()->Click());
    EXPECT_TRUE(Shown(page, "Showcase"));
    EXPECT_FALSE(Shown(page, "Description"));
    EXPECT_FALSE(EntryOf(page, AgentType::VexaMelee)->selected());
}

TEST_F(SquadPageContentTest, AMinionUnlockedWhileThePanelIsShownJoinsTheListWhichOpensOnAllAgain) {
    Base().UnlockMinion(AgentType::VexaMelee);
    UIInfoSquadPage& page = ShowPanel();
    ASSERT_TRUE(EntryOf(page, AgentType::VexaMelee)->GetComponent<engine::Button>()->Click());
    Base().UnlockMinion(AgentType::VexaRanged);
    // The page takes up the change within these frames, without being closed and shown again.
    Frames(2);
    EXPECT_EQ(Listed(page), (std::vector<AgentType>{AgentType::VexaMelee, AgentType::VexaRanged}));
    EXPECT_EQ(Lit(page), (std::vector<AgentType>{AgentType::VexaMelee, AgentType::VexaRanged}));
    // The melee minion was selected before the unlock. The rebuild does not keep that choice but
    // returns to all minions.
    EXPECT_EQ(page.currentSelectedMinion(), page.allMinionsItem());
    EXPECT_TRUE(Shown(page, "Showcase"));
    // The rebuilt entries answer taps; the ones it replaced are gone.
    ASSERT_TRUE(EntryOf(page, AgentType::VexaRanged)->GetComponent<engine::Button>()->Click());
    EXPECT_EQ(DescriptionName(page), "Dilo");

    // Hidden, the panel no longer follows the save; the next show rebuilds it.
    ui->GetPanel<UIInfoPanel>()->Hide(false);
    Frames(30);
    Base().LockMinion(AgentType::VexaRanged);
    // The lock happened while hidden, so both old entries are still there. Only the following show
    // brings the list down to one.
    EXPECT_EQ(page.minionInstances().size(), 2u);
    ShowPanel();
    EXPECT_EQ(Listed(page), (std::vector<AgentType>{AgentType::VexaMelee}));
}

TEST_F(SquadPageContentTest, AMinionWithoutAPreviewShowsNoneInsteadOfFailing) {
    Base().UnlockMinion(AgentType::VexaMelee);
    UIInfoSquadPage& page = ShowPanel();
    ASSERT_TRUE(EntryOf(page, AgentType::VexaMelee)->GetComponent<engine::Button>()->Click());
    auto* description =
        page.transform().Find("Description")->sceneObject().GetComponent<UIInfoSquadMinionDescription>();
    // The tap above left the melee preview on. Asking for a type that has none must still switch
    // that one off, clear the current preview and log an error.
    description->Display(AgentType::HumanAxe, nullptr);
    EXPECT_TRUE(ShownPreviews(page).empty());
    EXPECT_EQ(description->currentMinionPreview(), nullptr);
    bool reported = false;
    for (const std::string& line : Logged(engine::LogType::Error))
        reported = reported || line.find("no preview for minion type") != std::string::npos;
    EXPECT_TRUE(reported);
}

TEST_F(SquadPageContentTest, TheFactsPopUpShowsTheMinionItsEggAndScrollsItsFunFacts) {
    Base().UnlockMinion(AgentType::VexaMelee);
    UIInfoSquadPage& page = ShowPanel();
    UIMinionInfoPopup* popup = OpenFacts(page, AgentType::VexaMelee);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextOf(*popup, "Name"), "Compy");
    EXPECT_EQ(TextOf(*popup, "Weight"), "WEIGHT: 3 kg");
    EXPECT_EQ(TextOf(*popup, "Length"), "LENGTH: 70 m");
    EXPECT_EQ(TextOf(*popup, "Info"), "Small, fast and always hungry.");
    EXPECT_EQ(popup->favouriteFoodName(), "icon_meat");
    ASSERT_EQ(popup->vexaContainer()->childCount(), 1);
    ASSERT_EQ(popup->eggContainer()->childCount(), 1);
    // The egg has to be on the UI layer, whatever layer its template was made with.
    EXPECT_EQ(popup->eggContainer()->GetChild(0)->sceneObject().layer(), engine::Layers::NameToLayer("UI"));

    // The ticker shows one of the facts, coming in from the viewport's right edge and moving left.
    engine::Text* ticker = popup->scrollerText();
    const std::vector<std::string> facts = {"Hunts in packs.", "Sleeps standing up."};
    // Which fact comes first is left open, so either of the two is accepted.
    EXPECT_NE(std::find(facts.begin(), facts.end(), ticker->text()), facts.end());
    // Corner 2 is the top right of the viewport and corner 0, used further down, the bottom left;
    // only their x values matter here.
    const float right = popup->scrollViewport()->GetWorldCorners()[2].x;
    EXPECT_EQ(ticker->color(), engine::Color::Black());
    const float before = popup->TickerLeft();
    // The pop-up has been open for a second by now, so the text has already moved in past the
    // right edge.
    EXPECT_LT(before, right);
    Frames(10);
    EXPECT_LT(popup->TickerLeft(), before);
    // Once the fact has left the viewport on the left, the next one starts again at the right edge.
    const float left = popup->scrollViewport()->GetWorldCorners()[0].x;
    bool wrapped = false;
    // Runs one frame at a time, for at most 6000 frames or 100 seconds, and ends at the first
    // wrap. The bound keeps a ticker that never wraps from hanging the test.
    for (int frame = 0; frame < 6000 && !wrapped; ++frame) {
        const float was = popup->TickerRight();
        Frames(1);
        // A left end back at the right edge marks the frame of the wrap. `was` holds the right end
        // from just before that frame and must lie beyond the left edge, so no fact is cut off
        // while still visible.
        if (popup->TickerLeft() >= right - 0.5f) {
            EXPECT_LT(was, left);
            wrapped = true;
        }
    }
    EXPECT_TRUE(wrapped);
    EXPECT_NE(std::find(facts.begin(), facts.end(), ticker->text()), facts.end());

    // Hidden, the ticker stands still.
    popup->Hide(false);
    Frames(30);
    // Hiding shows in the text colour: black while the pop-up is open, fully transparent
    // afterwards.
    EXPECT_EQ(ticker->color().a, 0.0f);
}

TEST_F(SquadPageContentTest, AMinionWithoutFunFactsOpensItsFactsWithAnEmptyTicker) {
    Base().UnlockMinion(AgentType::VexaTricer);
    UIInfoSquadPage& page = ShowPanel();
    UIMinionInfoPopup* popup = OpenFacts(page, AgentType::VexaTricer);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->scrollerText()->text(), "");
    // This minion also puts nothing into its container, and the pop-up has to open all the same.
    EXPECT_EQ(popup->vexaContainer()->childCount(), 0);
    // Two more seconds pass so that a ticker starting late would be noticed.
    Frames(120);
    EXPECT_EQ(popup->scrollerText()->text(), "");
}

// An attachment icon with its two looks, for the Heavy's attachment of level 2.
constexpr const char* kAttachment = R"({"objects": [
    {"id": 1, "name": "Attachment", "rect": {}, "components": [{"type": "Button"}, {"type": "UIMinionAttachmentButton",
        "fields": {"_locked": {"object": 2}, "_unlocked": {"object": 3}, "_button": {"object": 1, "component": "Button"},
                   "_requiredLevel": 2, "_minionType": "Heavy"}}]},
    {"id": 2, "name": "Locked", "parent": 1, "rect": {}},
    {"id": 3, "name": "Unlocked", "parent": 1, "active": false, "rect": {}}]})";

TEST_F(SquadPageContentTest, AnAttachmentIconOpensOnceTheMinionHasLevelledPastItsLevel) {
    Write("templates/attachment.json", kAttachment);
    auto tmpl = engine::Assets::LoadTemplate("templates/attachment.json");
    ASSERT_TRUE(tmpl) << tmpl.error().message;
    struct Case {
        int minionLevel;
        bool locked;
    };
    // The minion wears the set from the level after it, as the upgrade that brings it (icon index 1: 2 to 3) does.
    for (const Case& c : std::vector<Case>{{0, true}, {1, true}, {2, true}, {3, false}, {4, false}}) {
        SCOPED_TRACE(c.minionLevel);
        // The level is set before the icon is made, because the checks follow with no frame in
        // between and the icon must have read it by then.
        Base().GetMinionSave(AgentType::Heavy).SetLevel(c.minionLevel);
        engine::SceneObject* made = engine::Instantiate(**tmpl);
        ASSERT_NE(made, nullptr);
        auto* icon = made->GetComponent<UIMinionAttachmentButton>();
        EXPECT_EQ(icon->locked(), c.locked);
        EXPECT_EQ(made->transform().Find("Locked")->sceneObject().activeSelf(), c.locked);
        EXPECT_EQ(made->transform().Find("Unlocked")->sceneObject().activeSelf(), !c.locked);
        // The button works only while the icon is locked; an open attachment takes no taps.
        EXPECT_EQ(made->GetComponent<engine::Button>()->interactable(), c.locked);
        // Icons are counted from 0 and levels from 1, so level 2 gives index 2 - 1 = 1.
        EXPECT_EQ(icon->attachmentIconName(), "heavy_up_1");
        engine::Object::Destroy(made);
    }
}

// The facts pop-up has no close button: the back key closes it, and only it, over the info panel; the next press
// closes the panel, back to the HUD.
TEST_F(SquadPageContentTest, TheBackKeyClosesTheFactsPopupThenTheInfoPanel) {
    test::BackKey back;
    Base().UnlockMinion(AgentType::VexaMelee);
    UIInfoSquadPage& page = ShowPanel();
    UIMinionInfoPopup* popup = OpenFacts(page, AgentType::VexaMelee);
    ASSERT_NE(popup, nullptr);
    auto* panel = ui->GetPanel<UIInfoPanel>();

    back.Press();
    EXPECT_FALSE(popup->sceneObject().activeInHierarchy());
    // The manager's own record is checked besides the scene object, since a pop-up that is hidden
    // but still registered would take the next back press.
    EXPECT_FALSE(ui->IsPopupActive(popup));
    EXPECT_TRUE(ui->PanelIsActivePanel(panel));
    EXPECT_TRUE(panel->sceneObject().activeInHierarchy());

    back.Press(60);
    EXPECT_FALSE(ui->PanelIsActivePanel(panel));
    EXPECT_TRUE(ui->PanelIsActivePanel(ui->GetPanel<UIGameplayPanel>()));
}

// The selected minion's preview carries an icon per attachment: those of the levels it has passed are open, the rest
// locked, and only a locked one takes taps.
TEST_F(SquadPageContentTest, TheSelectedMinionsAttachmentIconsOpenWithItsLevel) {
    Base().UnlockMinion(AgentType::VexaMelee);
    // Set before the panel is shown, so the icons find level 3 when the preview appears.
    Base().GetMinionSave(AgentType::VexaMelee).SetLevel(3);
    UIInfoSquadPage& page = ShowPanel();
    ASSERT_TRUE(EntryOf(page, AgentType::VexaMelee)->GetComponent<engine::Button>()->Click());
    Frames(2);
    const engine::Transform* row = page.transform().Find("Description")->Find("VexaMeleePreview")->Find("Attachments");
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->sceneObject().activeInHierarchy());
    // At level 3 the minion has passed 1 and 2 but not 3, so the first two are open and the third
    // is locked.
    const std::vector<bool> locked = {false, false, true};
    ASSERT_EQ(row->childCount(), static_cast<int>(locked.size()));
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        const engine::Transform* icon = row->Find("Attachment" + std::to_string(level));
        ASSERT_NE(icon, nullptr);
        auto* attachment = icon->sceneObject().GetComponent<UIMinionAttachmentButton>();
        ASSERT_NE(attachment, nullptr);
        // Levels start at 1 and the vector at 0, hence the shift by one.
        EXPECT_EQ(attachment->locked(), locked[level - 1]);
        EXPECT_EQ(icon->Find("Locked")->sceneObject().activeSelf(), locked[level - 1]);
        EXPECT_EQ(icon->Find("Unlocked")->sceneObject().activeSelf(), !locked[level - 1]);
        EXPECT_EQ(icon->sceneObject().GetComponent<engine::Button>()->interactable(), locked[level - 1]);
    }
}

// The facts pop-up tells once a while after it opens that the back key closes it, then the hint goes again; the next
// opening tells it again.
TEST_F(SquadPageContentTest, TheFactsPopupHintsAtTheBackKeyForAWhileEachTimeItOpens) {
    Base().UnlockMinion(AgentType::VexaMelee);
    UIInfoSquadPage& page = ShowPanel();
    // The second round shows that the hint starts over with each opening and is not spent after
    // the first.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        UIMinionInfoPopup* popup = OpenFacts(page, AgentType::VexaMelee);
        ASSERT_NE(popup, nullptr);
        const engine::Transform* hint = popup->transform().Find("Card")->Find("BackHint");
        ASSERT_NE(hint, nullptr);
        auto* group = hint->sceneObject().GetComponent<engine::CanvasGroup>();
        ASSERT_NE(group, nullptr);
        // OpenFacts has let one second go by: the hint is still to come.
        EXPECT_LT(group->alpha(), 0.05f);
        Frames(30);
        // One and a half seconds after opening the hint is fully visible, and three seconds later,
        // at 4.5, it is gone.
        EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
        Frames(180);
        EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
        // The pop-up is closed and given half a second to leave, so that the next OpenFacts is a
        // true new opening.
        popup->Hide(false);
        Frames(30);
    }
}

}  // namespace
}  // namespace vexa
