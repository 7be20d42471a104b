/*
 * Builds the developer menu by instantiating templates, finding their parts by child name and
 * attaching listeners that pass changes on to the caller's callbacks. The order of calls matters:
 * CreateTab comes first, the elements created next land on the page of the newest tab, and Init
 * finally selects the first tab. A missing template gives a null element, while a part missing
 * inside a template is skipped and the rest still works. Listeners that reach back into their
 * element do so through a Ref, since the element can be destroyed before or during a callback.
 */
#include "framework/debug/DebugUI.h"

#include <cmath>

#include "engine/content/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/debug/Debugger.h"
#include "framework/utils/Extensions.h"
#include "framework/utils/NumberFormat.h"

namespace vexa {
namespace {

template <class T>
T* Part(engine::SceneObject& element, const char* name) {
    // Null stands both for a missing child and for a child without the component, so callers need
    // one check for the two.
    engine::Transform* child = element.transform().Find(name);
    return child != nullptr ? child->sceneObject().GetComponent<T>() : nullptr;
}

// A button found by name anywhere under the element.
engine::Button* ButtonNamed(engine::SceneObject& element, const char* name) {
    engine::Transform* child = Extensions::FindDeepChild(element.transform(), name);
    return child != nullptr ? child->sceneObject().GetComponent<engine::Button>() : nullptr;
}

void Colour(engine::Button* button, const engine::Color& colour) {
    // Accepts null so that the result of ButtonNamed can be passed on unchecked.
    if (button == nullptr) return;
    if (auto* image = button->sceneObject().GetComponent<engine::Image>()) image->SetColor(colour);
}

}  // namespace

// Static because listeners and CreateEnumSelection call it long after the element was built, with
// nothing but the element in hand. A template without the named label is left as it is.
void DebugUI::SetLabel(engine::SceneObject& element, const char* name, const std::string& text) {
    if (auto* label = Part<engine::Text>(element, name)) label->SetText(text);
}

// Overwrites the whole set: an entry left empty in the argument clears the template held before,
// and the Create functions that need it return null from then on.
void DebugUI::SetTemplates(const Templates& templates) {
    _tabButtonTemplate = templates.tabButton;
    _tabPageTemplate = templates.tabPage;
    _toggleTemplate = templates.toggle;
    _sliderTemplate = templates.slider;
    _buttonTemplate = templates.button;
    _countPanelTemplate = templates.countPanel;
    _leftRightButtonTemplate = templates.leftRightButton;
    _inlinePanelTemplate = templates.inlinePanel;
    _leftRightConfirmButtonTemplate = templates.leftRightConfirmButton;
    _gridTemplate = templates.grid;
    _gridToggleTemplate = templates.gridToggle;
    _textInputTemplate = templates.textInput;
}

void DebugUI::SetParents(engine::Transform* tabButtons, engine::Transform* tabPages, engine::ToggleGroup* group) {
    _tabButtonsParent = engine::Ref<engine::Transform>(tabButtons);
    _tabPagesParent = engine::Ref<engine::Transform>(tabPages);
    _tabGroup = engine::Ref<engine::ToggleGroup>(group);
}

engine::Toggle* DebugUI::CreateTab(const std::string& title) {
    if (_tabButtonTemplate.IsNull() || _tabPageTemplate.IsNull()) return nullptr;
    engine::SceneObject* button = engine::Instantiate(*_tabButtonTemplate, _tabButtonsParent.Get());
    engine::SceneObject* page = engine::Instantiate(*_tabPageTemplate, _tabPagesParent.Get());
    Tab tab{engine::Ref<engine::Toggle>(button->GetComponent<engine::Toggle>()),
            engine::Ref<engine::ScrollRect>(page->GetComponent<engine::ScrollRect>())};
    // The newest tab sits at the back, which is where CreateElement and CreateGrid look for the
    // page to fill.
    _tabs.push_back(tab);
    engine::Toggle* toggle = tab.toggle.Get();
    if (toggle == nullptr) return nullptr;
    // The group is joined before the listener is added, so a change of state caused by joining
    // does not reach OnTabClicked.
    toggle->SetGroup(_tabGroup.Get());
    if (auto* label = button->GetComponentInChildren<engine::Text>(true)) label->SetText(title);
    // Only switching on is handled, because OnTabClicked hides the other pages itself. The tab is
    // captured by value: a reference into _tabs would dangle once a later CreateTab makes the
    // vector grow.
    toggle->onValueChanged.Add(toggle, [this, tab](bool on) {
        if (on) OnTabClicked(tab);
    });
    return toggle;
}

void DebugUI::OnTabClicked(const Tab& tab) {
    // Hides the clicked tab's page too and then shows it again, so the result does not depend on
    // which page was visible before. Pages that were destroyed read as null and are passed over.
    for (const Tab& t : _tabs)
        if (engine::ScrollRect* page = t.scrollRect.Get()) page->sceneObject().SetActive(false);
    if (engine::ScrollRect* page = tab.scrollRect.Get()) page->sceneObject().SetActive(true);
}

void DebugUI::Init() {
    if (_initialized) return;
    // Set before the tabs are looked at, so a call without tabs uses up the one run. Create the
    // tabs first.
    _initialized = true;
    // Goes through the toggle instead of calling OnTabClicked, so that the tab button and the page
    // change together.
    if (!_tabs.empty())
        if (engine::Toggle* first = _tabs.front().toggle.Get()) first->SetIsOn(true);
}

void DebugUI::Open() {
    // Without a Debugger above it the menu stays as it is; there is no other way to open it from
    // here.
    if (auto* debugger = sceneObject().GetComponentInParent<Debugger>()) debugger->OpenUI();
}

// The page is always that of the last tab: after CreateTab("A") and CreateTab("B") a new toggle
// lands in B, and nothing here can add to A any more. Finish one tab before creating the next.
engine::SceneObject* DebugUI::CreateElement(const engine::Ref<engine::Template>& original) {
    if (_tabs.empty() || original.IsNull()) return nullptr;
    engine::ScrollRect* page = _tabs.back().scrollRect.Get();
    engine::Transform* content = page != nullptr ? page->content() : nullptr;
    return engine::Instantiate(*original, content);
}

// Shared by the three kinds of toggle. A null element is passed through, so they can hand over the
// result of CreateElement without checking it.
engine::SceneObject* DebugUI::WireToggle(engine::SceneObject* element, const std::string& text, bool isOn,
                                         std::function<void(bool)> onChanged, bool white) {
    if (element == nullptr) return nullptr;
    if (auto* toggle = element->GetComponent<engine::Toggle>()) {
        // The starting state is set silently and before the listener exists, so creating a toggle
        // never reports a change to onChanged.
        toggle->SetIsOnWithoutNotify(isOn);
        toggle->onValueChanged.Add(toggle, [onChanged = std::move(onChanged)](bool on) {
            if (onChanged) onChanged(on);
        });
    }
    if (auto* label = Part<engine::Text>(*element, "Label")) {
        label->SetText(text);
        if (white) label->SetColor(engine::Color::White());
    }
    return element;
}

engine::SceneObject* DebugUI::CreateToggle(const std::string& text, bool isOn, std::function<void(bool)> onChanged) {
    return WireToggle(CreateElement(_toggleTemplate), text, isOn, std::move(onChanged), true);
}

engine::SceneObject* DebugUI::CreateGridToggle(const std::string& text, bool isOn,
                                               std::function<void(bool)> onChanged) {
    return WireToggle(CreateElement(_gridToggleTemplate), text, isOn, std::move(onChanged), true);
}

// Takes the parent from the caller and bypasses CreateElement, so it works even when no tab
// exists, but it has to check the template itself.
engine::SceneObject* DebugUI::CreateInlineToggle(engine::Transform* parent, const std::string& text, bool isOn,
                                                 std::function<void(bool)> onChanged) {
    if (_toggleTemplate.IsNull()) return nullptr;
    return WireToggle(engine::Instantiate(*_toggleTemplate, parent), text, isOn, std::move(onChanged), false);
}

engine::SceneObject* DebugUI::CreateGrid() {
    if (_tabs.empty() || _gridTemplate.IsNull()) return nullptr;
    engine::ScrollRect* page = _tabs.back().scrollRect.Get();
    // The climb below starts at the content area and takes three steps: to the viewport, to the
    // scroll view, then to the object that holds the pages. A page template with another nesting
    // would need another count. The climb stops early at null if the parents run out.
    engine::Transform* at = page != nullptr ? page->content() : nullptr;
    // Content, viewport, scroll view: the grid goes where the pages are.
    for (int i = 0; i < 3 && at != nullptr; ++i)
        at = at->parent();
    engine::SceneObject* grid = engine::Instantiate(*_gridTemplate, at);
    // Tab clicks switch just the pages in _tabs, so showing and hiding the grid is left to the
    // caller.
    if (grid != nullptr) grid->SetActive(false);
    return grid;
}

engine::SceneObject* DebugUI::CreateInlinePanel() {
    return CreateElement(_inlinePanelTemplate);
}

// Both CreateSlider overloads end here, and through them CreateSliderFunc and CreateSliderButtons,
// so a change to the set-up or to the listener affects these four.
engine::SceneObject* DebugUI::MakeSlider(const std::string& text, float startValue, float min, float max, bool whole,
                                         std::function<void(float)> onChanged) {
    engine::SceneObject* element = CreateElement(_sliderTemplate);
    if (element == nullptr) return nullptr;
    SetLabel(*element, "Label", text);
    // Written by hand because the silent set-up below does not run the listener that normally
    // writes it.
    SetLabel(*element, "Value", NumberFormat::Custom(startValue, "0.00"));
    if (auto* slider = element->GetComponent<engine::Slider>()) {
        // Set up before the listener: the slider reports its own changes while it is being set up.
        slider->SetWholeNumbers(whole);
        // The limits come before the value, so that the start value meets the caller's range and
        // not the one authored in the template.
        slider->SetMinValue(min);
        slider->SetMaxValue(max);
        slider->SetValueWithoutNotify(startValue);
        engine::Ref<engine::SceneObject> self(element);
        // The label is found again by name at each change and skipped once the element is gone;
        // onChanged is called in either case. The label is written first, so a callback that
        // destroys the element does no harm to this listener.
        slider->onValueChanged.Add(slider, [self, onChanged = std::move(onChanged)](float v) {
            if (engine::SceneObject* e = self.Get()) SetLabel(*e, "Value", NumberFormat::Custom(v, "0.00"));
            if (onChanged) onChanged(v);
        });
    }
    return element;
}

engine::SceneObject* DebugUI::CreateSlider(const std::string& text, float startValue, float min, float max,
                                           std::function<void(float)> onChanged) {
    return MakeSlider(text, startValue, min, max, false, std::move(onChanged));
}

// The whole path runs in float, which cannot hold every whole number beyond 16777216, so keep the
// range within that.
engine::SceneObject* DebugUI::CreateSlider(const std::string& text, int startValue, int min, int max,
                                           std::function<void(int)> onChanged) {
    // The slider reports a float even for whole numbers, so it is rounded and not truncated:
    // 6.9999 gives 7, where a plain cast would give 6. With the default rounding mode 2.5 gives 2
    // and 3.5 gives 4.
    return MakeSlider(text, static_cast<float>(startValue), static_cast<float>(min), static_cast<float>(max), true,
                      [onChanged = std::move(onChanged)](float v) {
                          // Halves go to the even neighbour.
                          if (onChanged) onChanged(static_cast<int>(std::nearbyint(v)));
                      });
}

engine::SceneObject* DebugUI::CreateSliderFunc(std::function<std::string()> titleFunc, int startValue,
                                               std::function<void(int)> onChanged, int min, int max) {
    // The title function runs once here, before the slider exists, so it must not rely on the
    // returned element. An empty function gives an empty label.
    engine::SceneObject* element = CreateSlider(titleFunc ? titleFunc() : std::string(), startValue, min, max,
                                                std::function<void(int)>(std::move(onChanged)));
    if (element == nullptr) return nullptr;
    // Added after the slider's own listener, so the title is written once the change has been handed on.
    if (auto* slider = element->GetComponent<engine::Slider>()) {
        engine::Ref<engine::SceneObject> self(element);
        // Moving the slider to 7 runs two listeners: the one from MakeSlider writes "7.00" and
        // calls onChanged(7), then this one asks for the title, which can already reflect the new
        // value, and replaces the number with "7".
        slider->onValueChanged.Add(slider, [self, titleFunc = std::move(titleFunc)](float v) {
            engine::SceneObject* e = self.Get();
            // onChanged has run by now and may have destroyed the element.
            if (e == nullptr) return;
            if (titleFunc) SetLabel(*e, "Label", titleFunc());
            SetLabel(*e, "Value", std::to_string(static_cast<int>(std::nearbyint(v))));
        });
    }
    return element;
}

engine::SceneObject* DebugUI::CreateTextInput(const std::string& placeholderText,
                                              std::function<void(const std::string&)> onEndEdit) {
    engine::SceneObject* element = CreateElement(_textInputTemplate);
    if (element == nullptr) return nullptr;
    // Searched at any depth, so the template is free to nest the placeholder inside other objects.
    if (engine::Transform* placeholder = Extensions::FindDeepChild(element->transform(), "Placeholder"))
        if (auto* text = placeholder->sceneObject().GetComponent<engine::Text>()) text->SetText(placeholderText);
    if (auto* input = element->GetComponent<engine::InputField>())
        input->onEndEdit.Add(input, [onEndEdit = std::move(onEndEdit)](const std::string& text) {
            // The callback may be empty, and calling an empty std::function throws, hence the test
            // here and in the other listeners.
            if (onEndEdit) onEndEdit(text);
        });
    return element;
}

engine::SceneObject* DebugUI::CreateSliderButtons(const std::string& text, int startValue, int min, int max,
                                                  std::function<void(int)> onChanged, std::function<void(int)>,
                                                  int smallStep) {
    // The third callback is left unnamed in the signature; changes reach the caller through
    // onChanged alone, whether they come from dragging or from the buttons.
    engine::SceneObject* element = CreateSlider(text, startValue, min, max, std::move(onChanged));
    if (element == nullptr) return nullptr;
    engine::Slider* slider = element->GetComponent<engine::Slider>();
    // An element without a slider, or without the "Buttons" child further down, is still returned,
    // just without step buttons.
    if (slider == nullptr) return element;
    engine::Ref<engine::Slider> ref(slider);
    // Takes a function from the current value to the new one, so the value is read at the click
    // and not when the button is wired. Setting the slider sends a click down the same path as a
    // drag: the slider's listener updates "Value" and calls onChanged.
    auto add = [](engine::Button* button, const engine::Ref<engine::Slider>& target, std::function<float(float)> to) {
        if (button == nullptr) return;
        button->onClick.Add(button, [target, to = std::move(to)] {
            if (engine::Slider* s = target.Get()) s->SetValue(to(s->value()));
        });
    };
    engine::Transform* buttons = element->transform().Find("Buttons");
    if (buttons == nullptr) return element;
    engine::SceneObject& group = buttons->sceneObject();
    const auto step = static_cast<float>(smallStep);
    // No limit is applied here: at 100 with the default step of 60 the slider is asked for 160,
    // whatever the maximum is.
    add(ButtonNamed(group, "IncreaseButton"), ref, [step](float v) { return v + step; });
    add(ButtonNamed(group, "DecreaseButton"), ref, [step](float v) { return v - step; });
    // A minimum of 30 resets to 30, and a minimum of -50 resets to 0 and not to the lower end.
    const float reset = min > 0 ? static_cast<float>(min) : 0.0f;
    add(ButtonNamed(group, "ResetButton"), ref, [reset](float) { return reset; });
    return element;
}

engine::SceneObject* DebugUI::WireLeftRight(engine::SceneObject* element, const std::string& text,
                                            const engine::Color& colour, std::function<void()> onClickLeft,
                                            std::function<void()> onClickRight,
                                            std::function<void(engine::SceneObject*)> onBothButtons) {
    if (element == nullptr) return nullptr;
    SetLabel(*element, "Label", text);
    engine::Ref<engine::SceneObject> self(element);
    // Called for each side in turn. It captures by reference because it does not outlive this
    // function; the click listener inside does, so that one holds its own copies. onBothButtons is
    // copied and not moved, as both sides need it.
    auto wire = [&](const char* name, std::function<void()> own) {
        engine::Button* button = ButtonNamed(*element, name);
        Colour(button, colour);
        if (button == nullptr) return;
        // The side's own callback must come first. CreateEnumSelection depends on it: the own
        // callback steps the value, then onBothButtons rewrites the label from the getter and so
        // shows the new value.
        button->onClick.Add(button, [self, own = std::move(own), onBothButtons] {
            if (own) own();
            // Checked after own(), which may have destroyed the element; onBothButtons is then
            // skipped, so it can count on a live element.
            if (onBothButtons && self.Get() != nullptr) onBothButtons(self.Get());
        });
    };
    wire("Left", std::move(onClickLeft));
    wire("Right", std::move(onClickRight));
    return element;
}

engine::SceneObject* DebugUI::CreateLeftRightButton(const std::string& text, const engine::Color& colour,
                                                    std::function<void()> onClickLeft,
                                                    std::function<void()> onClickRight,
                                                    std::function<void(engine::SceneObject*)> onBothButtons) {
    return WireLeftRight(CreateElement(_leftRightButtonTemplate), text, colour, std::move(onClickLeft),
                         std::move(onClickRight), std::move(onBothButtons));
}

engine::SceneObject* DebugUI::CreateLeftRightConfirmButton(const std::string& text, const engine::Color& colour,
                                                           std::function<void()> onClickLeft,
                                                           std::function<void()> onClickRight,
                                                           std::function<void(engine::SceneObject*)> onBothButtons,
                                                           const std::string& confirmText,
                                                           std::function<void()> onConfirm) {
    // The confirm template must carry the same "Label", "Left" and "Right" names as the plain one,
    // since the same wiring is used for both.
    engine::SceneObject* element =
        WireLeftRight(CreateElement(_leftRightConfirmButtonTemplate), text, colour, std::move(onClickLeft),
                      std::move(onClickRight), std::move(onBothButtons));
    if (element == nullptr) return nullptr;
    // "Confirm" calls onConfirm alone; onBothButtons stays tied to the left and right buttons.
    engine::Button* confirm = ButtonNamed(*element, "Confirm");
    Colour(confirm, colour);
    // The caption is found by its own name and not through the button, so it is set even when the
    // template has no "Confirm" button.
    if (engine::Transform* label = Extensions::FindDeepChild(element->transform(), "ConfirmText"))
        if (auto* t = label->sceneObject().GetComponent<engine::Text>()) t->SetText(confirmText);
    if (confirm != nullptr)
        confirm->onClick.Add(confirm, [onConfirm = std::move(onConfirm)] {
            if (onConfirm) onConfirm();
        });
    return element;
}

engine::SceneObject* DebugUI::CreateCountPanel(const std::string& text, int initialCount, std::function<void()> onPlus,
                                               std::function<void()> onMinus,
                                               std::function<void(engine::Text*)> onAnyButton) {
    engine::SceneObject* element = CreateElement(_countPanelTemplate);
    if (element == nullptr) return nullptr;
    SetLabel(*element, "Label", text);
    SetLabel(*element, "CountLabel", std::to_string(initialCount));
    // Looked up once and kept as a Ref, unlike the slider labels, because onAnyButton receives the
    // label itself.
    engine::Ref<engine::Text> count(Part<engine::Text>(*element, "CountLabel"));
    auto wire = [&](const char* name, std::function<void()> own) {
        engine::Button* button = ButtonNamed(*element, name);
        if (button == nullptr) return;
        // The panel stores no count: after a click the number changes only if a callback writes
        // it. With a count of 3, "Plus" runs onPlus, then onAnyButton gets the label and can set
        // it to "4".
        button->onClick.Add(button, [count, own = std::move(own), onAnyButton] {
            if (own) own();
            // Called even when the label is missing or was destroyed, so the callback must be
            // ready for null.
            if (onAnyButton) onAnyButton(count.Get());
        });
    };
    wire("Plus", std::move(onPlus));
    wire("Minus", std::move(onMinus));
    return element;
}

engine::SceneObject* DebugUI::CreateButton(const std::string& text, const engine::Color& colour,
                                           std::function<void()> onClick, bool) {
    engine::SceneObject* element = CreateElement(_buttonTemplate);
    if (element == nullptr) return nullptr;
    SetLabel(*element, "Label", text);
    // The colour goes to the "Background" child here, while the left-right buttons are tinted on
    // the Image of the button object itself.
    if (auto* background = Part<engine::Image>(*element, "Background")) background->SetColor(colour);
    if (auto* button = element->GetComponent<engine::Button>())
        button->onClick.Add(button, [onClick = std::move(onClick)] {
            if (onClick) onClick();
        });
    return element;
}

void DebugUI::ToggleFpsDisplay(bool value) {
    if (engine::SceneObject* fps = _fpsObject.Get()) fps->SetActive(value);
}

void DebugUI::OnEnable() {
    // Scaled time stands still while the menu is enabled, so code that must run meanwhile has to
    // use real time.
    if (_pauseWhileOpen) engine::Time::SetTimeScale(0.0f);
}

void DebugUI::OnDisable() {
    // Both hooks read the flag at the moment they run, so change it only while the menu is closed:
    // if it were cleared in between, the scale would stay at 0.
    if (_pauseWhileOpen) engine::Time::SetTimeScale(1.0f);
}

// A new template needs a member, an entry in Templates, a line in SetTemplates and a field here.
// _tabs and _initialized are left out because they are built up at run time.
void DebugUI::Reflect(engine::TypeBuilder<DebugUI>& t) {
    t.Field("_tabButtonsParent", &DebugUI::_tabButtonsParent)
        .Field("_tabPagesParent", &DebugUI::_tabPagesParent)
        .Field("_tabGroup", &DebugUI::_tabGroup)
        .Field("_fpsObject", &DebugUI::_fpsObject)
        .Field("_tabButtonTemplate", &DebugUI::_tabButtonTemplate)
        .Field("_tabPageTemplate", &DebugUI::_tabPageTemplate)
        .Field("_toggleTemplate", &DebugUI::_toggleTemplate)
        .Field("_sliderTemplate", &DebugUI::_sliderTemplate)
        .Field("_buttonTemplate", &DebugUI::_buttonTemplate)
        .Field("_countPanelTemplate", &DebugUI::_countPanelTemplate)
        .Field("_leftRightButtonTemplate", &DebugUI::_leftRightButtonTemplate)
        .Field("_inlinePanelTemplate", &DebugUI::_inlinePanelTemplate)
        .Field("_leftRightConfirmButtonTemplate", &DebugUI::_leftRightConfirmButtonTemplate)
        .Field("_gridTemplate", &DebugUI::_gridTemplate)
        .Field("_gridToggleTemplate", &DebugUI::_gridToggleTemplate)
        .Field("_textInputTemplate", &DebugUI::_textInputTemplate)
        .Field("_pauseWhileOpen", &DebugUI::_pauseWhileOpen);
}

namespace {
// Constructing this static registers the type by name; nothing else refers to it, so it must stay
// even though it looks idle.
const engine::TypeRegistrar<DebugUI> registrar("DebugUI");
}

}  // namespace vexa
