// The developer menu's elements, made from templates built here and found by child name: a tab with its page, the
// whole-number slider's halves to even, the step buttons and their reset, the enumeration picker wrapping at both
// ends, and the count panel's buttons.
#include "framework/debug/DebugUI.h"

#include <gtest/gtest.h>

#include "engine/content/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/EnumRegistrar.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

namespace {

// The gap before Snow matters: the picker has to step through the registered values, since adding
// or subtracting one would land on numbers such as 2 or -1 that name nothing.
enum class Weather { Sun = 0, Rain = 1, Snow = 5 };
// Gives the picker the values to step through and the names it shows, as in "Weather: Sun".
const engine::EnumRegistrar<Weather> weather("DebugUITestWeather",
                                             {{"Sun", Weather::Sun}, {"Rain", Weather::Rain}, {"Snow", Weather::Snow}});

// Holds an open menu with one tab. The child names given to the templates below are a contract
// with the menu code and with the lookups in the tests, so a rename has to be made in all of them.
class DebugUITest : public vexa::test::EngineFixture {
protected:
    // The order counts: the object starts inactive so that the component has its templates and
    // parents before it first becomes active, and a tab can only be built once both are set.
    void SetUp() override {
        EngineFixture::SetUp();
        engine::SceneObject* object = engine::SceneObject::Create("Menu", nullptr, false);
        menu_ = object->AddComponent<vexa::DebugUI>();
        vexa::DebugUI::Templates t;
        t.tabButton = Wrap(TabButton());
        t.tabPage = Wrap(TabPage());
        t.slider = Wrap(Slider());
        t.leftRightButton = Wrap(WithButtons("LeftRight", {"Left", "Right"}));
        t.countPanel = Wrap(WithButtons("Count", {"Plus", "Minus"}, "CountLabel"));
        t.leftRightConfirmButton = Wrap(ConfirmButton());
        t.toggle = Wrap(Toggle("Toggle"));
        t.gridToggle = Wrap(Toggle("GridToggle"));
        t.grid = Wrap(Node("Grid", nullptr));
        t.inlinePanel = Wrap(Node("InlinePanel", nullptr));
        t.textInput = Wrap(TextInput());
        menu_->SetTemplates(t);
        menu_->SetParents(engine::RectTransform::Create("Tabs", &object->transform()),
                          engine::RectTransform::Create("Pages", &object->transform()), nullptr);
        // Later elements need a page to go into, and this tab supplies it. It stays at index 0 in
        // every test. A fatal failure here returns from SetUp, and the test body is then skipped.
        ASSERT_NE(menu_->CreateTab("Game"), nullptr);
        // Open, as the debugger shows it: its buttons only answer then.
        object->SetActive(true);
    }

    // Without a parent the node becomes a prototype, fit to be the root of a template; with one it
    // is an ordinary child made under that parent. Both kinds carry a RectTransform.
    static engine::SceneObject* Node(const std::string& name, engine::Transform* parent) {
        return parent == nullptr
                   ? engine::SceneObject::CreatePrototype(name, nullptr, engine::MakeComponent<engine::RectTransform>())
                   : &engine::RectTransform::Create(name, parent)->sceneObject();
    }
    static void Label(const char* name, engine::SceneObject& parent) {
        Node(name, &parent.transform())->AddComponent<engine::Text>();
    }
    // The asset store takes ownership of the template and the returned reference points at the
    // stored object. The path comes from the root's name, so each template needs a name of its
    // own: "Toggle" and "GridToggle" give two separate paths.
    engine::Ref<engine::Template> Wrap(engine::SceneObject* root) {
        auto made = std::make_unique<engine::Template>();
        made->SetRoot(root);
        return engine::Ref<engine::Template>(static_cast<engine::Template*>(
            engine::Assets::Add("templates/debug/" + root->name() + ".json", std::move(made))));
    }
    // The toggle sits on the root and the caption on a child, which is why the tab test searches
    // the toggle's children for the text.
    engine::SceneObject* TabButton() {
        engine::SceneObject* root = Node("TabButton", nullptr);
        root->AddComponent<engine::Toggle>();
        Label("Label", *root);
        return root;
    }
    engine::SceneObject* TabPage() {
        engine::SceneObject* root = Node("TabPage", nullptr);
        auto* scroll = root->AddComponent<engine::ScrollRect>();
        // The usual scroll view: page, viewport, content.
        engine::SceneObject* viewport = Node("Viewport", &root->transform());
        // The content is two levels below the page, so the scroll view must be told of it here.
        // Inline panels end up under this node.
        scroll->SetContent(engine::RectTransform::Of(Node("Content", &viewport->transform())->transform()));
        return root;
    }
    // Serves both the plain slider and the one with step buttons. The three buttons are grouped
    // under "Buttons", so their paths start with that name.
    engine::SceneObject* Slider() {
        engine::SceneObject* root = Node("Slider", nullptr);
        root->AddComponent<engine::Slider>();
        Label("Label", *root);
        Label("Value", *root);
        engine::SceneObject* buttons = Node("Buttons", &root->transform());
        for (const char* name : {"IncreaseButton", "DecreaseButton", "ResetButton"})
            Node(name, &buttons->transform())->AddComponent<engine::Button>();
        return root;
    }
    // Puts the buttons directly under the root, so a plain name finds them. A null count leaves
    // out the extra label, which only the count panel has.
    engine::SceneObject* WithButtons(const char* name, std::initializer_list<const char*> buttons,
                                     const char* count = nullptr) {
        engine::SceneObject* root = Node(name, nullptr);
        Label("Label", *root);
        if (count != nullptr) Label(count, *root);
        for (const char* b : buttons) {
            engine::SceneObject* button = Node(b, &root->transform());
            button->AddComponent<engine::Image>();
            button->AddComponent<engine::Button>();
        }
        return root;
    }
    // Extends the left and right pair with a third button one level deeper, reached as
    // "Row/Confirm", so the menu cannot find it among the element's direct children.
    engine::SceneObject* ConfirmButton() {
        engine::SceneObject* root = WithButtons("LeftRightConfirm", {"Left", "Right"});
        engine::SceneObject* row = Node("Row", &root->transform());
        engine::SceneObject* confirm = Node("Confirm", &row->transform());
        confirm->AddComponent<engine::Image>();
        confirm->AddComponent<engine::Button>();
        Label("ConfirmText", *confirm);
        return root;
    }
    engine::SceneObject* Toggle(const char* name) {
        engine::SceneObject* root = Node(name, nullptr);
        root->AddComponent<engine::Toggle>();
        Label("Label", *root);
        // A colour unlike white lets the grid test tell a label that kept its template's colour
        // from one that the menu repainted.
        root->transform().Find("Label")->sceneObject().GetComponent<engine::Text>()->SetColor(kAuthored);
        return root;
    }
    // The placeholder sits deeper than the element's children, as authored entries often have it.
    engine::SceneObject* TextInput() {
        engine::SceneObject* root = Node("TextInput", nullptr);
        auto* input = root->AddComponent<engine::InputField>();
        engine::SceneObject* area = Node("TextArea", &root->transform());
        Label("Placeholder", *area);
        Label("Text", *area);
        // The field is linked to its two labels explicitly, because neither is a direct child of
        // the element.
        input->SetTextComponent(area->transform().Find("Text")->sceneObject().GetComponent<engine::Text>());
        input->SetPlaceholder(area->transform().Find("Placeholder")->sceneObject().GetComponent<engine::Text>());
        return root;
    }
    static constexpr engine::Color kAuthored{0.2f, 0.3f, 0.4f, 1.0f};

    // Walks the path one name at a time. For "Buttons/IncreaseButton" the first slash is at 7, so
    // "Buttons" is found first, then the search goes on from 8 and takes the rest as the last
    // name. The result is null when a step is missing or the node reached has no Button.
    static engine::Button* ButtonOf(engine::SceneObject& element, const std::string& path) {
        engine::Transform* at = &element.transform();
        std::size_t from = 0;
        while (at != nullptr && from <= path.size()) {
            const std::size_t slash = path.find('/', from);
            at = at->Find(path.substr(from, slash == std::string::npos ? std::string::npos : slash - from));
            // The last name has been looked up, so the node found must be kept as it is.
            if (slash == std::string::npos) break;
            from = slash + 1;
        }
        return at != nullptr ? at->sceneObject().GetComponent<engine::Button>() : nullptr;
    }
    // Looks at direct children only and requires both the child and its Text to exist. Deeper
    // labels, such as ConfirmText, are reached step by step in the tests.
    static std::string TextOf(engine::SceneObject& element, const char* name) {
        return element.transform().Find(name)->sceneObject().GetComponent<engine::Text>()->text();
    }

    // Owned by its scene object, not by the fixture; SetUp points it at a new menu for each test.
    vexa::DebugUI* menu_ = nullptr;
};

TEST_F(DebugUITest, ATabsButtonShowsItsPageAndHidesTheOthers) {
    menu_->CreateTab("Shop");
    ASSERT_EQ(menu_->tabs().size(), 2u);
    // Index 1 is "Shop", since SetUp already made "Game" at index 0.
    menu_->OnTabClicked(menu_->tabs()[1]);
    EXPECT_FALSE(menu_->tabs()[0].scrollRect->sceneObject().activeSelf());
    EXPECT_TRUE(menu_->tabs()[1].scrollRect->sceneObject().activeSelf());
    // Passing true includes inactive children in the search, so the caption is found whatever the
    // button's state.
    EXPECT_EQ(menu_->tabs()[1].toggle->sceneObject().GetComponentInChildren<engine::Text>(true)->text(), "Shop");
}

TEST_F(DebugUITest, TheWholeNumberSliderHandsOnHalvesRoundedToEven) {
    std::vector<int> passed;
    engine::SceneObject* element = menu_->CreateSlider("Speed", 1, 0, 10, [&](int v) { passed.push_back(v); });
    ASSERT_NE(element, nullptr);
    EXPECT_TRUE(passed.empty()) << "nothing is reported while it is made";
    EXPECT_EQ(TextOf(*element, "Label"), "Speed");
    EXPECT_EQ(TextOf(*element, "Value"), "1.00");
    auto* slider = element->GetComponent<engine::Slider>();
    // The two halves together pin the rule down: 2.5 gives 2 and 3.5 gives 4, whereas rounding
    // halves up would give 3 and 4, and cutting off the fraction 2 and 3.
    slider->SetValue(2.5f);
    slider->SetValue(3.5f);
    slider->SetValue(7.0f);
    EXPECT_EQ(passed, std::vector<int>({2, 4, 7}));
    EXPECT_EQ(TextOf(*element, "Value"), "7.00");
}

// From 100 with a step of 60 the clicks give 160, 100 and 40, then the reset. A minimum of 10 is
// itself the reset value; with -5 the reset goes to 0, not to the minimum.
TEST_F(DebugUITest, StepButtonsMoveBySmallStepAndResetGoesToAPositiveMinimumOrZero) {
    struct Case {
        int min;
        int reset;
    };
    for (const Case c : {Case{10, 10}, Case{-5, 0}}) {
        std::vector<int> passed;
        int sliderCalls = 0;
        engine::SceneObject* element = menu_->CreateSliderButtons(
            "Time", 100, c.min, 1000, [&](int v) { passed.push_back(v); }, [&](int) { ++sliderCalls; }, 60);
        ASSERT_NE(element, nullptr);
        ButtonOf(*element, "Buttons/IncreaseButton")->Click();
        ButtonOf(*element, "Buttons/DecreaseButton")->Click();
        ButtonOf(*element, "Buttons/DecreaseButton")->Click();
        ButtonOf(*element, "Buttons/ResetButton")->Click();
        EXPECT_EQ(passed, std::vector<int>({160, 100, 40, c.reset})) << "min " << c.min;
        // Moves made by the buttons are reported to the first listener only, although they change
        // the slider's value as well.
        EXPECT_EQ(sliderCalls, 0);
    }
}

TEST_F(DebugUITest, TheEnumerationPickerWrapsAtBothEndsAndNamesTheValue) {
    Weather now = Weather::Sun;
    // The getter and setter share one variable, so a click has to read the current value, store
    // its neighbour and then rewrite the label from the new value.
    engine::SceneObject* element = menu_->CreateEnumSelection<Weather>(
        "Weather", engine::Color::White(), [&] { return now; }, [&](Weather w) { now = w; });
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(TextOf(*element, "Label"), "Weather: Sun");
    // Sun is the first value, so a step left goes round to Snow, the last; the next step right
    // comes back to Sun.
    ButtonOf(*element, "Left")->Click();
    EXPECT_EQ(now, Weather::Snow);
    EXPECT_EQ(TextOf(*element, "Label"), "Weather: Snow");
    ButtonOf(*element, "Right")->Click();
    EXPECT_EQ(now, Weather::Sun);
    ButtonOf(*element, "Right")->Click();
    EXPECT_EQ(now, Weather::Rain);
    EXPECT_EQ(TextOf(*element, "Label"), "Weather: Rain");
}

// The shared listener must run after the button's own one. It writes the label from the count, so
// in the other order the label would show the count from before the click.
TEST_F(DebugUITest, TheCountPanelsButtonsCallTheirListenerThenHandOnTheCountLabel) {
    std::vector<std::string> calls;
    int count = 3;
    engine::SceneObject* element = menu_->CreateCountPanel(
        "Eggs", count,
        [&] {
            calls.push_back("plus");
            ++count;
        },
        [&] {
            calls.push_back("minus");
            --count;
        },
        [&](engine::Text* label) {
            calls.push_back("any");
            label->SetText(std::to_string(count));
        });
    ASSERT_NE(element, nullptr);
    // The shared listener has not run yet, so this text comes from the count passed in.
    EXPECT_EQ(TextOf(*element, "CountLabel"), "3");
    ButtonOf(*element, "Plus")->Click();
    ButtonOf(*element, "Plus")->Click();
    ButtonOf(*element, "Minus")->Click();
    EXPECT_EQ(calls, std::vector<std::string>({"plus", "any", "plus", "any", "minus", "any"}));
    // The count went 3, 4, 5, 4, and the label followed it.
    EXPECT_EQ(TextOf(*element, "CountLabel"), "4");
}

// Left and right each call their own listener and then the shared one. Confirm is kept apart from
// the shared listener, which is why "confirm" stands alone in the expected list.
TEST_F(DebugUITest, TheConfirmButtonShowsItsTextAndCallsOnlyItsListenerBesideLeftAndRight) {
    std::vector<std::string> calls;
    engine::SceneObject* element = menu_->CreateLeftRightConfirmButton(
        "Level", engine::Color{1.0f, 0.0f, 0.0f, 1.0f}, [&] { calls.push_back("left"); },
        [&] { calls.push_back("right"); }, [&](engine::SceneObject*) { calls.push_back("both"); }, "JUMP",
        [&] { calls.push_back("confirm"); });
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(TextOf(*element, "Label"), "Level");
    engine::Transform* confirm = element->transform().Find("Row")->Find("Confirm");
    EXPECT_EQ(confirm->Find("ConfirmText")->sceneObject().GetComponent<engine::Text>()->text(), "JUMP");
    EXPECT_EQ(confirm->sceneObject().GetComponent<engine::Image>()->color().r, 1.0f);
    ButtonOf(*element, "Left")->Click();
    ButtonOf(*element, "Row/Confirm")->Click();
    ButtonOf(*element, "Right")->Click();
    EXPECT_EQ(calls, std::vector<std::string>({"left", "both", "confirm", "right", "both"}));

    // Leaves out the last two arguments and passes null for the other listeners, so the element
    // must be built without any callback and fall back to its default caption.
    engine::SceneObject* plain =
        menu_->CreateLeftRightConfirmButton("Skip", engine::Color::White(), nullptr, nullptr, nullptr);
    EXPECT_EQ(plain->transform()
                  .Find("Row")
                  ->Find("Confirm")
                  ->Find("ConfirmText")
                  ->sceneObject()
                  .GetComponent<engine::Text>()
                  ->text(),
              "CONFIRM");
    ButtonOf(*plain, "Row/Confirm")->Click();  // no listener: nothing to call, nothing breaks
}

// The title is a function, called again after the listener. The listener stores the new value
// first, so the rewritten title already contains it; the other way round it would still say 30.
TEST_F(DebugUITest, TheTitledSliderRewritesItsLabelAfterEachChangeAndShowsThePlainValue) {
    int seconds = 30;
    std::vector<int> passed;
    engine::SceneObject* element =
        menu_->CreateSliderFunc([&] { return "Offset " + std::to_string(seconds) + " s"; }, 30,
                                [&](int v) {
                                    passed.push_back(v);
                                    seconds = v;
                                },
                                0, 120);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(TextOf(*element, "Label"), "Offset 30 s");
    EXPECT_EQ(TextOf(*element, "Value"), "30.00");
    // 44.5 is a half and goes to the even 44. The value label starts with two decimals and is
    // written as a plain whole number from the first change on.
    element->GetComponent<engine::Slider>()->SetValue(44.5f);
    EXPECT_EQ(passed, std::vector<int>({44}));
    EXPECT_EQ(TextOf(*element, "Label"), "Offset 44 s");
    EXPECT_EQ(TextOf(*element, "Value"), "44");
}

// Follows one edit from start to end. The listener hears nothing while letters are typed and gets
// the finished text once, when the newline ends the edit.
TEST_F(DebugUITest, ATextInputShowsItsPlaceholderAndHandsOnTheTextWhenEditingEnds) {
    std::vector<std::string> entered;
    engine::SceneObject* element =
        menu_->CreateTextInput("Player id", [&](const std::string& t) { entered.push_back(t); });
    ASSERT_NE(element, nullptr);
    engine::Transform* area = element->transform().Find("TextArea");
    EXPECT_EQ(area->Find("Placeholder")->sceneObject().GetComponent<engine::Text>()->text(), "Player id");
    auto* input = element->GetComponent<engine::InputField>();
    input->Type("ignored");  // not editing yet
    EXPECT_EQ(input->text(), "");
    input->ActivateInputField();
    // The literal is split because a hexadecimal escape takes in every hex digit after it, so an
    // unsplit "\x01c" would swallow the c. The control character is dropped, which leaves "abc".
    input->Type(
        "ab\x01"
        "c");
    input->Backspace();
    input->Type("d\u00e9");
    EXPECT_TRUE(entered.empty());
    EXPECT_FALSE(area->Find("Placeholder")->sceneObject().activeSelf());
    EXPECT_EQ(area->Find("Text")->sceneObject().GetComponent<engine::Text>()->text(), "abd\u00e9");
    // That letter is two bytes in UTF-8; removing one byte would leave a broken sequence. "abd"
    // remains, and the "e" typed next makes "abde".
    input->Backspace();  // the whole accented letter goes
    input->Type("e\n");
    EXPECT_EQ(entered, std::vector<std::string>({"abde"}));
    input->DeactivateInputField();  // already ended: not handed on twice
    EXPECT_EQ(entered.size(), 1u);
}

// Contrasts two placements: a grid is a sibling of the tab pages and starts hidden, while an
// inline panel goes inside the current page's content.
TEST_F(DebugUITest, GridsStandBesideThePagesInactiveAndInlineTogglesKeepTheirColour) {
    engine::SceneObject* grid = menu_->CreateGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_FALSE(grid->activeSelf());
    EXPECT_EQ(grid->transform().parent()->sceneObject().name(), "Pages");
    engine::SceneObject* panel = menu_->CreateInlinePanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->transform().parent()->sceneObject().name(), "Content");

    bool inlineOn = false, gridOn = false;
    engine::SceneObject* inlined =
        menu_->CreateInlineToggle(&panel->transform(), "Sound", false, [&](bool on) { inlineOn = on; });
    engine::SceneObject* gridded = menu_->CreateGridToggle("Fog", true, [&](bool on) { gridOn = on; });
    ASSERT_NE(inlined, nullptr);
    ASSERT_NE(gridded, nullptr);
    EXPECT_EQ(inlined->transform().parent(), &panel->transform());
    auto colour = [](engine::SceneObject& e) {
        return e.transform().Find("Label")->sceneObject().GetComponent<engine::Text>()->color();
    };
    // Blue alone settles it: 0.4 in the template against 1 in white.
    EXPECT_EQ(colour(*inlined).b, kAuthored.b);
    EXPECT_EQ(colour(*gridded).b, 1.0f);  // white, as the menu's own toggles
    // The starting state given at creation is already on the toggle before anyone touches it.
    EXPECT_TRUE(gridded->GetComponent<engine::Toggle>()->isOn());
    inlined->GetComponent<engine::Toggle>()->SetIsOn(true);
    gridded->GetComponent<engine::Toggle>()->SetIsOn(false);
    EXPECT_TRUE(inlineOn);
    EXPECT_FALSE(gridOn);
}

}  // namespace
