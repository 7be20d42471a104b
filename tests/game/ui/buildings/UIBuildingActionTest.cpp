// The building-action widget against its action: which groups and buttons show in each state with the player near
// or away, the commands its buttons send (start, skip, claim, shortcuts) and the claim result on game time.
#include "game/ui/buildings/UIBuildingAction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "framework/core/BaseCameraManager.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/level/CurrencySources.h"
#include "game/core/remote/Remote.h"
#include "game/core/ui/VexaUIManager.h"
#include "game/progression/buildings/Building.h"
#include "game/ui/topup/UITopUpResourcesPopup.h"
#include "game/ui/topup/UITopUpResourcesRow.h"
#include "tests/game/ui/buildings/BuildingWidgetFixture.h"

namespace vexa::test {
namespace {

using State = BuildingAction::State;

// The widget's parts by name, as the game's template lays them out.
const std::vector<std::pair<std::string, std::string>> kParts = {
    {"content", "Content"},
    {"default", "Content/StateDefault"},
    {"start", "Content/StateDefault/ButtonsDefault/StartButton"},
    {"gems", "Content/StateDefault/ButtonsDefault/GemsButton"},
    {"ad", "Content/StateDefault/ButtonsDefault/AdButton"},
    {"progress", "Content/StateProgress"},
    {"skip", "Content/StateProgress/ButtonsProgress/SkipButton"},
    {"claim", "Content/StateClaim"},
    {"claimButton", "Content/StateClaim/ButtonsClaim/ClaimButton"},
    {"result", "Content/StateFinal"},
};

// Loot compares by currency only; the top-up needs the amounts too.
std::vector<std::pair<CurrencyType, int>> Amounts(const std::vector<Loot>& loot) {
    // Entries keep their order, so two lists are equal only when they name the same currencies and
    // amounts in the same sequence.
    std::vector<std::pair<CurrencyType, int>> out;
    for (const Loot& l : loot)
        out.emplace_back(l.type, l.amount);
    return out;
}

// The helpers call the widget's own handlers, such as OnStartTimer, instead of tapping its
// buttons. A test can therefore send a command whose button is hidden at that moment.
class UIBuildingActionTest : public BuildingWidgetFixture {
protected:
    // The visible parts, in the order above, separated by spaces.
    static std::string Shown(BuildingAction& action) {
        // A part counts only when it is active in the hierarchy and not scaled away, so one inside
        // a hidden group drops out too. An armory that can be paid for, with the player near,
        // gives "content default start"; a hidden widget gives an empty string.
        std::string shown;
        for (const auto& [name, path] : kParts) {
            if (!Visible(Child(Widget(action), path))) continue;
            if (!shown.empty()) shown += ' ';
            shown += name;
        }
        return shown;
    }
    void Near(BuildingAction& action, bool near) {
        // ToggleInUse stands in for the player arriving or leaving. Visible looks at scale as well
        // as activity, so half a second of frames runs before a test reads the parts.
        action.ToggleInUse(near);
        Seconds(0.5f);
    }
    // The wall clock passes the action's duration, and the one-second check sees it.
    void TimerRunsOut() {
        // Two clocks are involved: services->now is the wall clock the action's duration is
        // measured on, and Seconds runs frames on the game clock. 200 is beyond the 100 s of each
        // requirement in the default tables, and 1.2 s of frames is enough for one check to
        // happen.
        services->now += 200;
        Seconds(1.2f);
    }
    // From Default to the next level, through the widget, with the player near.
    void ClaimLevel(BuildingAction& action) {
        // The wallet is set, not added to, so 100 of each covers either armory level: Stone 20 and
        // Metal 5 at level 0, Stone 40 at level 1.
        SetWallet(CurrencyType::Stone, 100);
        SetWallet(CurrencyType::Metal, 100);
        Widget(action).OnStartTimer();
        // Skipping ends the timer without moving the wall clock, so the claim can follow in the
        // same frame.
        Widget(action).OnInstantSkip();
        Widget(action).OnClaim();
        // The result stays up for a little over three seconds of game time. The next level's state
        // can be read only after that, so a shorter wait here would leave the result group
        // showing.
        Seconds(3.5f);
    }
    static std::string AdLabel(BuildingAction& action) {
        return Child(Widget(action), "Content/StateDefault/ButtonsDefault/AdButton/Label")
            ->GetComponent<engine::Text>()
            ->text();
    }
};

// Each case brings a new armory to one state with the player near, then applies the case's near or
// away, and compares the action's state, the widget's state and the visible parts.
TEST_F(UIBuildingActionTest, TheWidgetShowsTheGroupAndButtonsOfTheActionsStateForThePlayerNearOrAway) {
    enum class Reach { PayableDefault, ShortDefault, Progress, Claim, MaxLevel };
    struct Case {
        const char* name;
        Reach reach;
        bool near;
        State state;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"payable, near", Reach::PayableDefault, true, State::Default, "content default start"},
        {"payable, away", Reach::PayableDefault, false, State::Default, ""},
        {"short of stone, near", Reach::ShortDefault, true, State::Default, "content default ad"},
        // Away from a running action the timer stays over the building; only its buttons go.
        {"running, near", Reach::Progress, true, State::Progress, "content progress skip"},
        {"running, away", Reach::Progress, false, State::Progress, "content progress"},
        {"claimable, near", Reach::Claim, true, State::Claim, "content claim claimButton"},
        {"claimable, away", Reach::Claim, false, State::Claim, "content claim"},
        {"maximum level, near", Reach::MaxLevel, true, State::Inactive, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts on a new save, so the level, wallet and timer of the previous case do
        // not carry over.
        StartRun();
        BuildingAction& armory = Armory();
        // A new widget starts hidden.
        EXPECT_EQ(Shown(armory), "");
        // Metal is covered in every case, so Stone alone decides whether the armory can be paid
        // for.
        const bool payable = c.reach != Reach::ShortDefault;
        SetWallet(CurrencyType::Stone, payable ? 100 : 0);
        SetWallet(CurrencyType::Metal, 100);
        // The player comes near first even in the "away" cases. They therefore test a widget that
        // was shown and then left, not one that was never opened.
        Near(armory, true);
        // Claim is reached through Progress, so both cases start the timer and only Claim lets it
        // run out.
        if (c.reach == Reach::Progress || c.reach == Reach::Claim) Widget(armory).OnStartTimer();
        if (c.reach == Reach::Claim) TimerRunsOut();
        // The armory's table has two requirements, so two claims (level 0 to 1, then 1 to 2) use
        // it up and leave the action Inactive.
        if (c.reach == Reach::MaxLevel) {
            ClaimLevel(armory);
            ClaimLevel(armory);
        }
        Near(armory, c.near);
        EXPECT_EQ(armory.CurrentState(), c.state);
        // The widget keeps a state of its own, checked separately so that one lagging behind its
        // action is noticed.
        EXPECT_EQ(Widget(armory).State(), c.state);
        EXPECT_EQ(Shown(armory), c.shown);
    }
}

// One armory is followed through its whole life: start, skip, claim, result, the next level, the
// last level, and finally the destruction of its widget.
TEST_F(UIBuildingActionTest, StartSkipAndClaimFromTheWidgetThenTheResultShowsOnGameTime) {
    StartRun();
    BuildingAction& armory = Armory();
    UIBuildingAction& widget = Widget(armory);
    SetWallet(CurrencyType::Stone, 100);
    SetWallet(CurrencyType::Metal, 100);
    Near(armory, true);
    EXPECT_EQ(audio->popoverShows, 1);

    widget.OnStartTimer();
    EXPECT_EQ(armory.CurrentState(), State::Progress);
    // The start takes the level 0 price at once: 100 - 20 leaves 80 Stone and 100 - 5 leaves 95
    // Metal.
    EXPECT_EQ(Wallet(CurrencyType::Stone), 80);
    EXPECT_EQ(Wallet(CurrencyType::Metal), 95);
    // 40 of the 100 seconds pass on the wall clock, which is where the 0.4 fill below comes from.
    // The half second of frames only lets the widget redraw.
    services->now += 40;
    Seconds(0.5f);
    // The expected text is taken from the action itself, so this checks that the two agree and
    // does not fix the time format.
    EXPECT_EQ(Child(widget, "Content/StateProgress/Timer")->GetComponent<engine::Text>()->text(),
              armory.GetProgressString());
    EXPECT_NEAR(Child(widget, "Content/StateProgress/Bar/Fill")->GetComponent<engine::Image>()->fillAmount(), 0.4f,
                0.02f);

    widget.OnInstantSkip();
    Seconds(0.5f);
    EXPECT_EQ(Shown(armory), "content claim claimButton");

    widget.OnClaim();
    widget.OnClaim();  // a second tap during the result claims nothing more
    // The level rises with the claim itself, before the result has finished showing, and the
    // second call must not raise it to 2.
    EXPECT_EQ(ArmoryLevel(), 1);
    Seconds(0.5f);
    EXPECT_EQ(Shown(armory), "content result");
    // Paused, the result stays where it is.
    engine::Time::SetTimeScale(0.0f);
    // With the time scale at zero these frames add no game time. A result timed by frames or by
    // real time would run on here and fail the next check.
    Frames(600);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(Shown(armory), "content result");
    // Game time since the claim is now 0.5 + 2.6 = 3.1 s and the result is still up. The 0.4 s
    // that follows brings it to 3.5 s, by when it must be gone.
    Seconds(2.6f);
    EXPECT_EQ(Shown(armory), "content result");
    Seconds(0.4f);
    // The next level's requirement: Stone 40, and 80 are owned.
    EXPECT_EQ(Shown(armory), "content default start");
    // Level 1 asks for Stone alone, so the first cell is reused with the new amount and the
    // second, which level 0 needed for Metal, must be hidden.
    ASSERT_FALSE(widget.Cells().empty());
    EXPECT_EQ(widget.Cells()[0]->label()->text(), "40");
    EXPECT_FALSE(Visible(&widget.Cells()[1]->sceneObject()));

    // The last level: after its result the widget hides for good.
    ClaimLevel(armory);
    EXPECT_EQ(ArmoryLevel(), 2);
    EXPECT_EQ(armory.CurrentState(), State::Inactive);
    EXPECT_EQ(Shown(armory), "");

    // The hide sound is counted over the whole test, so the widget closing at the last level and
    // the player leaving must add up to one.
    Near(armory, false);
    EXPECT_EQ(audio->popoverHides, 1);
    // The widget goes with its action.
    const engine::Ref<engine::SceneObject> widgetObject(widget.sceneObject());
    // Only the action's object is destroyed here. The widget's reference is read after one more
    // frame and must be empty by then.
    engine::Object::Destroy(&armory.sceneObject());
    Tick();
    EXPECT_EQ(widgetObject.Get(), nullptr);
}

// The skip button is hidden by leaving, and the timer then ends while the player is away, so the
// button is never brought back during that run. The next run has to show it again.
TEST_F(UIBuildingActionTest, ASkipButtonHiddenByLeavingReturnsWithTheNextRunningTimer) {
    StartRun();
    BuildingAction& armory = Armory();
    SetWallet(CurrencyType::Stone, 100);
    SetWallet(CurrencyType::Metal, 100);
    Near(armory, true);
    Widget(armory).OnStartTimer();
    Near(armory, false);
    TimerRunsOut();
    Near(armory, true);
    EXPECT_EQ(Shown(armory), "content claim claimButton");
    Widget(armory).OnClaim();
    Seconds(3.5f);
    // 80 Stone is left after the first start, which covers the 40 of level 1, so the wallet needs
    // no refill.
    Widget(armory).OnStartTimer();
    Seconds(0.5f);
    EXPECT_EQ(Shown(armory), "content progress skip");
}

// The player stays near throughout, so the buttons must follow the wallet without the widget being
// reopened. Exactly 20 Stone is enough, and 19 brings the ad button back.
TEST_F(UIBuildingActionTest, TheStartButtonAppearsWhenTheWalletCoversTheRequirement) {
    StartRun();
    BuildingAction& armory = Armory();
    SetWallet(CurrencyType::Metal, 100);
    Near(armory, true);
    EXPECT_EQ(Shown(armory), "content default ad");
    SetWallet(CurrencyType::Stone, 20);
    Seconds(0.5f);
    EXPECT_EQ(Shown(armory), "content default start");
    SetWallet(CurrencyType::Stone, 19);
    Seconds(0.5f);
    EXPECT_EQ(Shown(armory), "content default ad");
}

// The entries are taken in the order the requirement lists them, and the first one that is both
// missing and obtainable is offered. Swapping Stone and Metal therefore changes the offer from
// "GET +10" to "GET +12".
TEST_F(UIBuildingActionTest, TheAdShortcutOffersTheFirstMissingCurrencyThePlayerCanObtain) {
    struct Case {
        const char* name;
        std::string loot;
        bool nailsSource;
        CurrencyType offered;
        std::string label;  // empty: no shortcut
    };
    const std::vector<Case> cases = {
        {"quest item", R"({"type": "Crank", "amount": 1})", false, CurrencyType::Crank, ""},
        {"converted, no source", R"({"type": "Nails", "amount": 5})", false, CurrencyType::Nails, ""},
        {"converted, a source", R"({"type": "Nails", "amount": 5})", true, CurrencyType::Nails, "GET +7"},
        {"two missing", R"({"type": "Stone", "amount": 20}, {"type": "Metal", "amount": 5})", false,
         CurrencyType::Stone, "GET +10"},
        {"other order", R"({"type": "Metal", "amount": 5}, {"type": "Stone", "amount": 20})", false,
         CurrencyType::Metal, "GET +12"},
        {"first covered", R"({"type": "Wood", "amount": 5}, {"type": "Metal", "amount": 5})", false,
         CurrencyType::Metal, "GET +12"},
    };
    // The second number of a pair is the amount offered, as the labels above show: 7 for Nails, 10
    // for Stone and 12 for Metal.
    Remote::Config().currencyAdRewardConfig = "[[8, 7], [6, 10], [3, 12], [5, 10], [101, 1]]";
    engine::SceneObject* source = engine::SceneObject::Create("NailsBench");
    // StartRun loads the scene again for each case, so the source must outlive a load for the
    // finder to keep returning it.
    engine::SceneObject::DontDestroyOnLoad(source);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The finder knows a place for Nails alone. Stone and Metal get null from it as well, yet
        // they are still offered, so a missing source rules out Nails but not those two.
        CurrencySources::SetFinder([&c, source](CurrencyType type) -> engine::Transform* {
            return c.nailsSource && type == CurrencyType::Nails ? &source->transform() : nullptr;
        });
        StartRun(R"({"type": "BuildingActionRequirementData", "fields": {"_requirements": [{"loot": [)" + c.loot +
                 R"(], "duration": 100}]}})");
        // 100 Wood covers the 5 asked in "first covered", which moves the offer on to Metal. In
        // the other cases Wood is not asked for.
        SetWallet(CurrencyType::Wood, 100);
        Near(Armory(), true);
        EXPECT_EQ(Visible(Child(Widget(Armory()), "Content/StateDefault/ButtonsDefault/AdButton")), !c.label.empty());
        // Without a shortcut there is no offered reward or placement to compare.
        if (c.label.empty()) continue;
        EXPECT_EQ(AdLabel(Armory()), c.label);
        EXPECT_EQ(Widget(Armory()).resourceAdReward().type, c.offered);
        EXPECT_EQ(Widget(Armory()).resourceAdPlacement(), Remote::GetResourceRewardedId(c.offered));
    }
}

// Readiness and watching are varied separately: an ad that is not ready is never opened and says
// so in a floating text, while one closed early grants nothing and stays silent.
TEST_F(UIBuildingActionTest, TheAdRewardIsGrantedOnlyForAWatchedAdAndFliesToItsCounter) {
    struct Case {
        const char* name;
        CurrencyType currency;
        bool ready;
        bool watched;
        int granted;
        int notReadyTexts;
    };
    const std::vector<Case> cases = {
        {"not ready", CurrencyType::Stone, false, true, 0, 1},
        {"failed or closed early", CurrencyType::Stone, true, false, 0, 0},
        {"watched", CurrencyType::Stone, true, true, 10, 0},
        // No counter on the bar to fly to: granted all the same, and nothing stays reserved.
        {"watched, no counter", CurrencyType::Energy, true, true, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = c.currency == CurrencyType::Energy ? "Energy" : "Stone";
        // The requirement asks for 50 and the wallet holds 5, so the currency is missing and can
        // be the ad's reward.
        StartRun(R"({"type": "BuildingActionRequirementData", "fields": {"_requirements": [{"loot": [{"type": ")" +
                 name + R"(", "amount": 50}], "duration": 100}]}})");
        SetWallet(c.currency, 5);
        Near(Armory(), true);
        publisher->available = c.ready;
        publisher->rewardGranted = c.watched;
        publisher->shown = 0;
        Widget(Armory()).OnWatchResourcesAd();
        EXPECT_EQ(publisher->shown, c.ready ? 1 : 0);
        // Read before any further frame runs, so the wallet must hold the reward at once: 5 + 10 =
        // 15 Stone for a watched ad.
        EXPECT_EQ(Wallet(c.currency), 5 + c.granted);
        EXPECT_EQ(FloatingTexts("Ad is not ready"), c.notReadyTexts);
        Seconds(2.0f);
        // Two seconds later nothing may remain reserved, with or without a counter to fly to. A
        // leftover reserve would mean part of the reward was still waiting for an icon.
        EXPECT_EQ(Currencies::GetReserve(c.currency), 0);
        EXPECT_EQ(Currencies::Get(c.currency), 5 + c.granted);
        if (c.currency == CurrencyType::Stone) EXPECT_EQ(Counter(c.currency), std::to_string(5 + c.granted));
    }
}

TEST_F(UIBuildingActionTest, TheGemShortcutNeverOffersGemsForGems) {
    Remote::Config().topUpResourcesByGems = 1;
    std::vector<std::vector<Loot>> requested;
    auto subscription = UIBuildingAction::TopUpResourcesRequested.Subscribe(
        [&requested](std::vector<Loot> missing) { requested.push_back(std::move(missing)); });
    struct Case {
        const char* name;
        std::string loot;
        bool shown;
        std::vector<Loot> missing;
    };
    // In "wood and gems" the wallet holds 10 Wood, yet the request names the full 30 asked and not
    // the 20 still short. Gems are left out of every list.
    const std::vector<Case> cases = {
        {"gems only", R"({"type": "Gem", "amount": 50})", false, {}},
        {"wood and gems",
         R"({"type": "Gem", "amount": 50}, {"type": "Wood", "amount": 30})",
         true,
         {Loot(CurrencyType::Wood, 30)}},
        {"wood covered", R"({"type": "Wood", "amount": 5})", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartRun(R"({"type": "BuildingActionRequirementData", "fields": {"_requirements": [{"loot": [)" + c.loot +
                 R"(], "duration": 100}]}})");
        SetWallet(CurrencyType::Wood, 10);
        Near(Armory(), true);
        EXPECT_EQ(Visible(Child(Widget(Armory()), "Content/StateDefault/ButtonsDefault/GemsButton")), c.shown);
        // The subscription lasts across the cases, so the list is emptied to make the size check
        // count this case's request alone.
        requested.clear();
        ui->HideAllPopups();
        // The handler is called even where the button is hidden. It still raises the event once,
        // with an empty list, and opens no pop-up.
        Widget(Armory()).OnOpenTopUPPopup();
        ASSERT_EQ(requested.size(), 1u);
        EXPECT_EQ(Amounts(requested[0]), Amounts(c.missing));
        // The pop-up opens on the missing resources alone, and not at all when nothing is missing.
        auto* popup = ui->GetPopup<UITopUpResourcesPopup>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(ui->IsPopupActive(popup), !c.missing.empty());
        std::vector<CurrencyType> rows;
        // A closed pop-up is not asked for its rows, so the list stays empty and matches the empty
        // expectation.
        if (ui->IsPopupActive(popup)) {
            for (const UITopUpResourcesRow* row : popup->ActiveRows())
                rows.push_back(row->currencyType());
        }
        std::vector<CurrencyType> expected;
        for (const Loot& loot : c.missing)
            expected.push_back(loot.type);
        EXPECT_EQ(rows, expected);
    }
}

TEST_F(UIBuildingActionTest, AShownWidgetFollowsItsBuildingOnScreenAndAHiddenOneStaysPut) {
    // The two cameras stand far apart, with the interface one at x 500, so a widget left at its
    // building's plain world position would not pass for one placed through the cameras.
    Write("templates/cameras.json", R"({"objects": [
        {"id": 1, "name": "Cameras", "components": [{"type": "BaseCameraManager", "fields": {
            "_mainCam": {"object": 2, "component": "Camera"}, "_uiCam": {"object": 3, "component": "Camera"}}}]},
        {"id": 2, "name": "Main", "parent": 1, "transform": {"position": [0, 10, -20]}, "components": [{"type": "Camera"}]},
        {"id": 3, "name": "Interface", "parent": 1, "transform": {"position": [500, 0, -100]}, "components": [{"type": "Camera"}]}]})");
    auto tmpl = engine::Assets::LoadTemplate("templates/cameras.json");
    ASSERT_TRUE(tmpl) << tmpl.error().message;
    engine::SceneObject* rig = engine::Instantiate(**tmpl);
    engine::SceneObject::DontDestroyOnLoad(rig);
    // The cameras are handed over before StartRun loads the scene whose buildings make their
    // widgets.
    services->cameras = rig->GetComponent<BaseCameraManager>();
    StartRun();
    BuildingAction& armory = Armory();
    engine::Transform& building = armory.GetOwner()->transform();
    const engine::Transform& widget = Widget(armory).transform();

    SetWallet(CurrencyType::Stone, 100);
    SetWallet(CurrencyType::Metal, 100);
    Near(armory, true);
    const engine::Vector3 first = widget.position();
    EXPECT_EQ(first, services->cameras->WorldPosToUIPos(armory.UiPosition(), false));
    building.SetPosition({3.0f, 0.0f, 4.0f});
    // One frame is enough for a shown widget to catch up with its moved building.
    Tick();
    const engine::Vector3 followed = widget.position();
    EXPECT_NE(followed, first);
    EXPECT_EQ(followed, services->cameras->WorldPosToUIPos(armory.UiPosition(), false));

    Near(armory, false);
    // The position is taken after the half second inside Near, when hiding is over. From then on
    // the building may move without the widget following.
    const engine::Vector3 left = widget.position();
    building.SetPosition({-6.0f, 0.0f, 2.0f});
    Frames(3);
    EXPECT_EQ(widget.position(), left);
}

}  // namespace
}  // namespace vexa::test
