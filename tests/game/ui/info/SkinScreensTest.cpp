// The skin chooser and the keep-skin question through the shipped interface: each look's state, wearing an owned
// skin (stored at once, worn after a restart), a locked one leading to the shop, and the previews of the question.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/save/Save.h"
#include "game/actors/player/Player.h"
#include "game/actors/player/VirtualPlayerSkinSwitcher.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/SkinsDatabase.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/save/CurrenciesSave.h"
#include "game/core/save/PlayerSave.h"
#include "game/core/save/SkinSave.h"
#include "game/core/services/The.h"
#include "game/core/ui/VexaUIManager.h"
#include "game/ui/hud/UIPlayerDisplay.h"
#include "game/ui/info/UIInfoPanel.h"
#include "game/ui/panels/UIGameplayPanel.h"
#include "game/ui/shop/UIShopPanel.h"
#include "game/ui/skins/UIChooseSkinPanel.h"
#include "game/ui/skins/UICurrentSkinPopup.h"
#include "tests/game/ui/info/InfoFixture.h"

namespace vexa::test {
namespace {

// Opens the chooser or the question through the interface, acts on it and compares what is shown
// with the skin record, the stored preferences and the meshes of the previews. The chooser's items
// become one line of names and states, so a single comparison covers them all. The record is
// fetched anew for each use, because a simulated restart resets the saves and a reference kept
// from before would not be the reloaded record. Skins, templates and selections have to be in
// place before the screen or preview that reads them is opened.
class SkinScreensTest : public InfoFixture {
protected:
    // The chooser opened from the info panel, as the player reaches it.
    UIChooseSkinPanel& OpenChooser() {
        // The info panel has to be open first, since the chooser is reached from its player page.
        OpenInfo();
        game->GetPanel<UIInfoPanel>()->fennikPage()->OnSkinsClicked();
        Frames(30);
        auto* chooser = game->GetPanel<UIChooseSkinPanel>();
        // A plain expectation, because an assertion that returns early cannot be used in a
        // function that returns a value.
        EXPECT_TRUE(game->PanelIsActivePanel(chooser));
        return *chooser;
    }
    // Name:state of every item, in order; L locked, U owned, S worn.
    static std::string States(const UIChooseSkinPanel& chooser) {
        std::string states;
        for (const UIChooseSkinItem* item : chooser.items()) {
            if (!states.empty()) states += " ";
            // The state's number picks the letter, so the enum has to keep the order locked,
            // owned, worn: 0 gives L, 1 gives U, 2 gives S.
            states += item->name() + ":" + "LUS"[static_cast<int>(item->state())];
        }
        return states;
    }
    // The mesh the preview's model wears.
    static std::string Mesh(const VirtualPlayerSkinSwitcher& preview) {
        // Without a renderer the name is empty, so a comparison with a mesh name fails instead of
        // crashing.
        const auto* model = preview.GetComponent<engine::SkinnedMeshRenderer>();
        return model != nullptr ? model->sharedMesh() : std::string();
    }
    static SkinSave& Skins() { return *Save::Instance().GetData<SkinSave>(); }
    static bool Press(UIChooseSkinItem* item) {
        return item != nullptr && item->GetComponent<engine::Button>()->Click();
    }
    // The types run from 1 to 6 and start over: entry 5 has type 6, entry 6 type 1 again. The
    // names S0, S1 and so on stay unique. The default look comes on top, so 8 skins make 9 items.
    static std::string SkinsDatabaseOf(int skins) {
        std::string list;
        for (int i = 0; i < skins; ++i)
            list += std::string(i > 0 ? ", " : "") + R"({"_skinType": )" + std::to_string(1 + i % 6) +
                    R"(, "_skinName": "S)" + std::to_string(i) + "\"}";
        return R"({"type": "SkinsDatabase", "fields": {"_defaultSkin": [{"_skinName": "Evo1"}], "_skins": [)" + list +
               "]}}";
    }
};

// Every template of the screens reads; a field the reader does not know would leave a screen missing.
TEST_F(SkinScreensTest, TheScreensTemplatesRead) {
    for (const char* path :
         {"templates/ui/UIInfoPanel.json", "templates/ui/UIEvolutionsPanel.json", "templates/ui/UIEvolutionsCell.json",
          "templates/ui/UIBreakingPowerPanel.json", "templates/ui/UIBreakingPowerCell.json",
          "templates/ui/UIGearPowerPanel.json", "templates/ui/UIGearPowerCell.json", "templates/ui/UIAiPowerPanel.json",
          "templates/ui/UIAiPowerCell.json", "templates/ui/UIChooseSkinPanel.json",
          "templates/ui/UIChooseSkinItem.json", "templates/ui/UICurrentSkinPopup.json"}) {
        auto made = engine::Assets::LoadTemplate(path);
        // An expectation rather than an assertion, so one run reports every template that does not
        // read, each with its path and error.
        EXPECT_TRUE(made) << path << ": " << (made ? std::string() : made.error().message);
    }
}

TEST_F(SkinScreensTest, TheChooserListsTheDefaultLookAndEverySkinWithItsState) {
    UIChooseSkinPanel& chooser = OpenChooser();
    // Granted and unlocked-by-default skins are owned without being in the record.
    EXPECT_EQ(States(chooser), "Evo1:S Toxic:L Robot:U Lava:U Hunter:L");
    UIChooseSkinItem* toxic = chooser.ItemOf(SkinType::Toxic);
    EXPECT_TRUE(Part(*toxic, "Lock")->activeSelf());
    EXPECT_TRUE(Part(*toxic, "ButtonLocked")->activeSelf());
    EXPECT_FALSE(Part(*toxic, "ButtonActive")->activeSelf());
    // The locked icon is dimmed through its tint; the worn one below keeps full brightness.
    EXPECT_LT(toxic->imageColor().r, 1.0f);
    EXPECT_EQ(toxic->iconSprite(), "skin_toxic");
    UIChooseSkinItem* worn = chooser.ItemOf(SkinType::Default);
    EXPECT_TRUE(Part(*worn, "WornBackground")->activeSelf());
    EXPECT_TRUE(Part(*worn, "ButtonWorn")->activeSelf());
    EXPECT_EQ(worn->imageColor().r, 1.0f);
}

TEST_F(SkinScreensTest, NineLooksInAllDoNotScroll) {
    // Replaced before the chooser is opened, because its items are built from the database. 8
    // skins and the default look make 9, the largest count that still fits.
    UseSkins(SkinsDatabaseOf(8));
    UIChooseSkinPanel& chooser = OpenChooser();
    EXPECT_EQ(chooser.items().size(), 9u);
    EXPECT_FALSE(chooser.scrolls());
}

TEST_F(SkinScreensTest, TenLooksScroll) {
    // 9 skins and the default look make 10, one more than fits. Together with the test above this
    // pins the limit from both sides.
    UseSkins(SkinsDatabaseOf(9));
    UIChooseSkinPanel& chooser = OpenChooser();
    EXPECT_EQ(chooser.items().size(), 10u);
    EXPECT_TRUE(chooser.scrolls());
}

TEST_F(SkinScreensTest, AnOwnedSkinIsWornAtOnceStoredAndStillWornAfterARestart) {
    UIChooseSkinPanel& chooser = OpenChooser();
    int changes = 0;
    // The subscription stays in scope to the end of the test, so the same counter also sees the
    // presses made after the restart.
    engine::Subscription changed = Player::SkinChanged.Subscribe([&changes] { ++changes; });
    ASSERT_TRUE(Press(chooser.ItemOf(SkinType::Robot)));
    EXPECT_EQ(Skins().SelectedSkin(), SkinType::Robot);
    EXPECT_EQ(changes, 1);
    // Read before any frame runs: the items change their states during the press itself, while the
    // chooser is still closing.
    EXPECT_EQ(States(chooser), "Evo1:U Toxic:L Robot:S Lava:U Hunter:L");
    Frames(30);
    EXPECT_FALSE(game->PanelIsActivePanel(&chooser));
    EXPECT_TRUE(game->PanelIsActivePanel<UIInfoPanel>());
    // Written before anything else is saved: a crash now keeps the choice.
    EXPECT_NE(engine::Preferences::GetString("Skins_SAVE").find("\"_selectedSkin\":2"), std::string::npos)
        << engine::Preferences::GetString("Skins_SAVE");

    // Stands for the restart: the records in memory are dropped and the next access reads the
    // preferences again. Currencies is given the new record straight after, since the one it was
    // set up with has been replaced.
    Save::ResetSave();
    Currencies::Init(Save::Instance().GetData<CurrenciesSave>());
    EXPECT_EQ(Skins().SelectedSkin(), SkinType::Robot);
    auto* hud = game->GetPanel<UIGameplayPanel>();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(Part(*hud, "PlayerDisplay")->GetComponent<UIPlayerDisplay>()->GetPortraitSprite(), "skin_robot");

    // Back to the default look; the worn item does nothing.
    UIChooseSkinPanel& again = OpenChooser();
    EXPECT_EQ(States(again), "Evo1:U Toxic:L Robot:S Lava:U Hunter:L");
    ASSERT_TRUE(Press(again.ItemOf(SkinType::Robot)));
    // Still 1: choosing the worn skin raises no change and does not close the chooser.
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(game->PanelIsActivePanel(&again));
    ASSERT_TRUE(Press(again.ItemOf(SkinType::Default)));
    EXPECT_EQ(Skins().SelectedSkin(), SkinType::Default);
    EXPECT_EQ(changes, 2);
}

TEST_F(SkinScreensTest, ALockedSkinLeadsToTheShopsSkinsFocusedOnIt) {
    // The shop's own screen is not in the interface yet: a stand-in of its panel takes the request.
    Write("templates/info-shop.json", R"({"objects": [{"id": 1, "name": "Shop", "rect": {}, "components": [
        {"type": "CanvasGroup"},
        {"type": "UIShopPanel", "fields": {"_canvasGroup": {"object": 1, "component": "CanvasGroup"}}}]}]})");
    auto shopTemplate = engine::Assets::LoadTemplate("templates/info-shop.json");
    ASSERT_TRUE(shopTemplate) << shopTemplate.error().message;
    // Pushed before the chooser opens, so the shop is already known when the locked skin asks for
    // it.
    game->DebugPushPanel(**shopTemplate);
    UIChooseSkinPanel& chooser = OpenChooser();
    ASSERT_TRUE(Press(chooser.ItemOf(SkinType::Hunter)));
    Frames(30);
    auto* shop = game->GetPanel<UIShopPanel>();
    ASSERT_TRUE(game->PanelIsActivePanel(shop));
    EXPECT_EQ(shop->tab(), UIShopPanel::ShopTab::Skins);
    // At least one, since the count shows only that the skin items were set up and a repeat does
    // no harm.
    EXPECT_GE(shop->skinItemSetups(), 1);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // The press on a locked skin only leads to the shop; the selection must stay as it was.
    EXPECT_EQ(Skins().SelectedSkin(), SkinType::Default);
    EXPECT_FALSE(chooser.sceneObject().activeSelf());
}

// The chooser is made once; the default look it offers must still be that of the player's evolution now.
TEST_F(SkinScreensTest, TheDefaultLookFollowsAnEvolutionMadeAfterTheChooserWasBuilt) {
    UIChooseSkinPanel& chooser = OpenChooser();
    EXPECT_EQ(chooser.ItemOf(SkinType::Default)->name(), "Evo1");
    chooser.Hide(false);
    Frames(30);
    // The evolution changes while the chooser is closed, so the new look can only come from what
    // the chooser does on reopening.
    Player::PlayerSave()->SetEvolution(2);
    UIChooseSkinPanel& again = OpenChooser();
    EXPECT_EQ(again.ItemOf(SkinType::Default)->name(), "Evo2");
    EXPECT_EQ(again.ItemOf(SkinType::Default)->iconSprite(), "evo2");
    // Four skins and one default look: the default item is renewed in place, not added a second
    // time.
    EXPECT_EQ(again.items().size(), 5u);
}

TEST_F(SkinScreensTest, TheQuestionShowsTheNewDefaultLookBesideTheWornSkin) {
    // Evolution and skin are set before the popup is shown, because its text and both previews are
    // checked against them.
    Player::PlayerSave()->SetEvolution(3);
    Skins().SetSkinUnlocked(SkinType::Toxic);
    Skins().SelectSkin(SkinType::Toxic);
    Save::Instance().SaveData<SkinSave>();
    auto* popup = game->ShowPopup<UICurrentSkinPopup>();
    ASSERT_NE(popup, nullptr);
    Frames(30);
    EXPECT_EQ(popup->evolutionLevelText(), "EVOLUTION 3");
    // The look of evolution 3 itself, not of the level it left.
    EXPECT_EQ(Mesh(*popup->defaultPreview()), "mesh_evo3");
    EXPECT_EQ(Mesh(*popup->customPreview()), "mesh_toxic");

    popup->OnKeepCustomSkin();
    Frames(30);
    EXPECT_EQ(Skins().SelectedSkin(), SkinType::Toxic);
    EXPECT_FALSE(game->IsPopupActive(popup));

    // The same popup is shown again, so the pointer from the first showing is used for the second
    // answer.
    game->ShowPopup<UICurrentSkinPopup>();
    Frames(30);
    ASSERT_TRUE(Part(*popup, "KeepDefault")->GetComponent<engine::Button>()->Click());
    Frames(30);
    EXPECT_EQ(Skins().SelectedSkin(), SkinType::Default);
    // Stored as it was chosen.
    Save::ResetSave();
    EXPECT_EQ(Skins().SelectedSkin(), SkinType::Default);
}

TEST_F(SkinScreensTest, AnEvolutionWithASkinWornAsksAboutItEightSecondsOfPlayLater) {
    struct Case {
        const char* what;
        SkinType worn;
        bool dontAsk;
        bool takenOffMeanwhile;
        bool asked;
    };
    // Each row sets both the skin and the switch, so nothing carries over from the row before. The
    // last row differs from the first only in taking the skin off during the wait.
    const Case cases[] = {
        {"a skin worn", SkinType::Toxic, false, false, true},
        {"the default look", SkinType::Default, false, false, false},
        {"asked not to ask", SkinType::Toxic, true, false, false},
        {"taken off before the question", SkinType::Toxic, false, true, false},
    };
    // Fetched without being shown, so that only the event below can bring it up.
    auto* popup = game->GetPopup<UICurrentSkinPopup>();
    ASSERT_NE(popup, nullptr);
    for (const Case& c : cases) {
        Skins().SelectSkin(c.worn);
        Skins().SetDontAskToKeepSkin(c.dontAsk);
        // Only the event is raised; the evolution in the save stays the same, as the question
        // depends on the event and the skin record.
        Player::EvolutionGained.Raise();
        // At 60 frames a second this is 420 frames or 7 seconds, just short of the 8. The 90
        // frames below bring it to 510, or 8.5 seconds, just past them.
        Frames(60 * 7);
        EXPECT_FALSE(game->IsPopupActive(popup)) << c.what;
        // Done after the wait has begun, so the worn skin has to be looked at again when the time
        // is up, not only when the event comes.
        if (c.takenOffMeanwhile) Skins().SelectSkin(SkinType::Default);
        Frames(90);
        EXPECT_EQ(game->IsPopupActive(popup), c.asked) << c.what;
        // An open question is answered before the next row, which expects to start without one.
        if (game->IsPopupActive(popup)) popup->OnKeepCustomSkin();
        Frames(30);
    }
}

TEST_F(SkinScreensTest, TheDontAskSwitchIsStoredAsItChanges) {
    auto* popup = game->ShowPopup<UICurrentSkinPopup>();
    ASSERT_NE(popup, nullptr);
    Frames(30);
    auto* toggle = Part(*popup, "DontAskAgain")->GetComponent<engine::Toggle>();
    ASSERT_NE(toggle, nullptr);
    toggle->SetIsOn(true);
    EXPECT_TRUE(Skins().DontAskToKeepSkin());
    // Nothing in the test saves the record, so the stored text shows that the switch writes it by
    // itself.
    EXPECT_NE(engine::Preferences::GetString("Skins_SAVE").find("\"_dontAskToKeepSkin\":true"), std::string::npos)
        << engine::Preferences::GetString("Skins_SAVE");
    toggle->SetIsOn(false);
    EXPECT_FALSE(Skins().DontAskToKeepSkin());
}

TEST_F(SkinScreensTest, APreviewSetFromTheSavesWearsWhatThePlayerWearsNow) {
    // The object starts inactive, so the preview does not dress itself when it is made but waits
    // until it is switched on.
    Write("templates/info-model.json", R"({"objects": [{"id": 1, "name": "Preview", "active": false, "components": [
        {"type": "SkinnedMeshRenderer"},
        {"type": "VirtualPlayerSkinSwitcher", "fields": {"_filter": {"object": 1, "component": "SkinnedMeshRenderer"}}}]}]})");
    auto model = engine::Assets::LoadTemplate("templates/info-model.json");
    ASSERT_TRUE(model) << model.error().message;
    engine::SceneObject* rig = engine::Instantiate(**model);
    auto* preview = rig->GetComponent<VirtualPlayerSkinSwitcher>();
    // Set after the preview was made and before it is switched on: the evolution has to be read at
    // the switching on.
    Player::PlayerSave()->SetEvolution(2);
    rig->SetActive(true);
    EXPECT_EQ(Mesh(*preview), "mesh_evo2");
    // Off and on again with another skin selected: the saves are read at each switching on, not
    // only the first.
    rig->SetActive(false);
    Skins().SelectSkin(SkinType::Lava);
    rig->SetActive(true);
    EXPECT_EQ(Mesh(*preview), "mesh_lava");
}

// A preview's parts are its own: made under their slots on the interface layer, and replaced by the next skin's.
TEST_F(SkinScreensTest, APreviewPutsTheSkinsPartsOnTheInterfaceLayerAndReplacesThem) {
    // The spark sits one level below the halo, so the layer has to reach the children of a part
    // and not just its root.
    Write("templates/info-halo.json",
          R"({"objects": [{"id": 1, "name": "Halo"},
        {"id": 2, "name": "Spark", "parent": 1, "components": [{"type": "ParticleSystem"}]}]})");
    Write("templates/info-collar.json", R"({"objects": [{"id": 1, "name": "Collar"}]})");
    // The two skins differ in everything that has to be replaced. Toxic has a scale of 1.5, a head
    // effect and two collars; Robot has one collar, no head effect and no scale of its own.
    UseSkins(R"({"type": "SkinsDatabase", "fields": {"_defaultSkin": [{"_skinName": "Evo1"}], "_skins": [
        {"_skinType": 1, "_skinName": "Toxic", "_scale": 1.5, "_headEffect": {"template": "templates/info-halo.json"},
         "_neckAttachments": [{"template": "templates/info-collar.json"}, {"template": "templates/info-collar.json"}]},
        {"_skinType": 2, "_skinName": "Robot", "_neckAttachments": [{"template": "templates/info-collar.json"}]}]}})");
    Write("templates/info-rig.json", R"({"objects": [
        {"id": 1, "name": "Preview", "components": [{"type": "VirtualPlayerSkinSwitcher", "fields": {
            "_transform": {"object": 1}, "_headEffectContainer": {"object": 2},
            "_neckAttachmentsContainer": {"object": 3}}}]},
        {"id": 2, "name": "Head", "parent": 1}, {"id": 3, "name": "Neck", "parent": 1}]})");
    // Selected before the rig is made, because this rig is active from the start and dresses
    // itself as it is instantiated.
    Skins().SelectSkin(SkinType::Toxic);
    auto rigTemplate = engine::Assets::LoadTemplate("templates/info-rig.json");
    ASSERT_TRUE(rigTemplate) << rigTemplate.error().message;
    engine::SceneObject* rig = engine::Instantiate(**rigTemplate);
    auto* preview = rig->GetComponent<VirtualPlayerSkinSwitcher>();
    engine::SceneObject* head = Part(*preview, "Head");
    engine::SceneObject* neck = Part(*preview, "Neck");
    const int ui = engine::Layers::NameToLayer("UI");
    // Asserted, because the first child is taken on the next line.
    ASSERT_EQ(head->transform().children().size(), 1u);
    engine::SceneObject& halo = head->transform().children()[0]->sceneObject();
    EXPECT_EQ(halo.layer(), ui);
    engine::SceneObject& spark = halo.transform().children()[0]->sceneObject();
    EXPECT_EQ(spark.layer(), ui);
    // The game stands still behind the interface; the preview's effects still play.
    EXPECT_TRUE(spark.GetComponent<engine::ParticleSystem>()->main.useUnscaledTime);
    EXPECT_EQ(neck->transform().children().size(), 2u);
    EXPECT_FLOAT_EQ(rig->transform().localScale().x, 1.5f);

    preview->SetSkin(*The::Resources()->SkinsDatabase()->TryGetSkinByType(SkinType::Robot));
    // One frame passes before the slots are counted, so parts whose removal waits for the end of
    // the frame are gone.
    Frames(1);
    EXPECT_TRUE(head->transform().children().empty());
    EXPECT_EQ(neck->transform().children().size(), 1u);
    // Robot names no scale, so the size has to return to 1 instead of keeping the 1.5 of Toxic.
    EXPECT_FLOAT_EQ(rig->transform().localScale().x, 1.0f);
}

}  // namespace
}  // namespace vexa::test
