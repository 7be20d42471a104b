// The developer menu: tabs of toggles, sliders, buttons, counters, text inputs and pickers made from templates,
// their parts found by child names ("Label", "Value", "Background", ...). Opened only through the debugger; pauses the
// game while open.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/utils/Utils.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class DebugUI : public engine::Component {
public:
    struct Tab {
        engine::Ref<engine::Toggle> toggle;
        engine::Ref<engine::ScrollRect> scrollRect;
    };

    engine::Toggle* CreateTab(const std::string& title);
    void OnTabClicked(const Tab& tab);
    void Init();
    bool IsInitialized() const { return _initialized; }
    // Through the debugger above it.
    void Open();

    engine::SceneObject* CreateToggle(const std::string& text, bool isOn, std::function<void(bool)> onChanged);
    // The same from the grid-toggle template.
    engine::SceneObject* CreateGridToggle(const std::string& text, bool isOn, std::function<void(bool)> onChanged);
    // The toggle template under `parent`; its label keeps its authored colour.
    engine::SceneObject* CreateInlineToggle(engine::Transform* parent, const std::string& text, bool isOn,
                                            std::function<void(bool)> onChanged);
    // Inactive, beside the tab pages rather than inside the last one.
    engine::SceneObject* CreateGrid();
    engine::SceneObject* CreateInlinePanel();
    engine::SceneObject* CreateSlider(const std::string& text, float startValue, float min, float max,
                                      std::function<void(float)> onChanged);
    // A whole-number slider: the value handed on is rounded half to even.
    engine::SceneObject* CreateSlider(const std::string& text, int startValue, int min, int max,
                                      std::function<void(int)> onChanged);
    // A whole-number slider whose label `titleFunc` writes at creation and after every change.
    engine::SceneObject* CreateSliderFunc(std::function<std::string()> titleFunc, int startValue,
                                          std::function<void(int)> onChanged, int min, int max);
    // The entered text goes to `onEndEdit` when editing ends.
    engine::SceneObject* CreateTextInput(const std::string& placeholderText,
                                         std::function<void(const std::string&)> onEndEdit);
    engine::SceneObject* CreateButton(const std::string& text, const engine::Color& colour,
                                      std::function<void()> onClick, bool ignoreGroup = false);
    // A whole-number slider with step buttons under "Buttons": up and down by `smallStep`, and a reset to `min`
    // when it is above 0, else to 0. `onSlider` is not called.
    engine::SceneObject* CreateSliderButtons(const std::string& text, int startValue, int min, int max,
                                             std::function<void(int)> onChanged, std::function<void(int)> onSlider,
                                             int smallStep = 60);
    // "Left" and "Right" call their own listener, then `onBothButtons` with the element.
    engine::SceneObject* CreateLeftRightButton(const std::string& text, const engine::Color& colour,
                                               std::function<void()> onClickLeft, std::function<void()> onClickRight,
                                               std::function<void(engine::SceneObject*)> onBothButtons = nullptr);
    // As the left-right button, with a "Confirm" button showing `confirmText` that calls `onConfirm`.
    engine::SceneObject* CreateLeftRightConfirmButton(const std::string& text, const engine::Color& colour,
                                                      std::function<void()> onClickLeft,
                                                      std::function<void()> onClickRight,
                                                      std::function<void(engine::SceneObject*)> onBothButtons,
                                                      const std::string& confirmText = "CONFIRM",
                                                      std::function<void()> onConfirm = nullptr);
    // "Plus" and "Minus" call their own listener, then `onAnyButton` with the count's label.
    engine::SceneObject* CreateCountPanel(const std::string& text, int initialCount, std::function<void()> onPlus,
                                          std::function<void()> onMinus,
                                          std::function<void(engine::Text*)> onAnyButton = nullptr);
    // Left and right step through the enumeration's values in value order, wrapping at both ends; the label shows
    // "TEXT: VALUE".
    template <class E>
    engine::SceneObject* CreateEnumSelection(const std::string& text, const engine::Color& colour,
                                             std::function<E()> getter, std::function<void(E)> setter) {
        auto label = [text, getter] {
            const engine::EnumInfo* info = engine::TypeRegistry::FindEnum<E>();
            auto name = info != nullptr ? info->NameOf(static_cast<std::int64_t>(getter())) : std::nullopt;
            return text + ": " + (name ? std::string(*name) : std::to_string(static_cast<std::int64_t>(getter())));
        };
        auto step = [getter, setter](int by) {
            const std::vector<E> values = Utils::GetEnumValues<E>();
            if (values.empty()) return;
            const auto at = std::find(values.begin(), values.end(), getter());
            const int index = at != values.end() ? static_cast<int>(at - values.begin()) : 0;
            const int count = static_cast<int>(values.size());
            setter(values[static_cast<std::size_t>(((index + by) % count + count) % count)]);
        };
        engine::SceneObject* element = CreateLeftRightButton(
            label(), colour, [step] { step(-1); }, [step] { step(1); },
            [label](engine::SceneObject* e) { SetLabel(*e, "Label", label()); });
        return element;
    }
    void ToggleFpsDisplay(bool value);

    const std::vector<Tab>& tabs() const { return _tabs; }

    // What the editor sets: where tabs go and the element templates.
    struct Templates {
        engine::Ref<engine::Template> tabButton, tabPage, toggle, slider, button, countPanel, leftRightButton;
        engine::Ref<engine::Template> inlinePanel, leftRightConfirmButton, grid, gridToggle, textInput;
    };
    void SetTemplates(const Templates& templates);
    void SetParents(engine::Transform* tabButtons, engine::Transform* tabPages, engine::ToggleGroup* group);

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::TypeBuilder<DebugUI>& t);

private:
    static void SetLabel(engine::SceneObject& element, const char* name, const std::string& text);
    engine::SceneObject* MakeSlider(const std::string& text, float startValue, float min, float max, bool whole,
                                    std::function<void(float)> onChanged);
    // The template under the last tab's content area; null without a tab or a template.
    engine::SceneObject* CreateElement(const engine::Ref<engine::Template>& original);
    engine::SceneObject* WireToggle(engine::SceneObject* element, const std::string& text, bool isOn,
                                    std::function<void(bool)> onChanged, bool white);
    engine::SceneObject* WireLeftRight(engine::SceneObject* element, const std::string& text,
                                       const engine::Color& colour, std::function<void()> onClickLeft,
                                       std::function<void()> onClickRight,
                                       std::function<void(engine::SceneObject*)> onBothButtons);
    engine::Ref<engine::Transform> _tabButtonsParent;
    engine::Ref<engine::Transform> _tabPagesParent;
    engine::Ref<engine::ToggleGroup> _tabGroup;
    engine::Ref<engine::SceneObject> _fpsObject;
    engine::Ref<engine::Template> _tabButtonTemplate;
    engine::Ref<engine::Template> _tabPageTemplate;
    engine::Ref<engine::Template> _toggleTemplate;
    engine::Ref<engine::Template> _sliderTemplate;
    engine::Ref<engine::Template> _buttonTemplate;
    engine::Ref<engine::Template> _countPanelTemplate;
    engine::Ref<engine::Template> _leftRightButtonTemplate;
    engine::Ref<engine::Template> _inlinePanelTemplate;
    engine::Ref<engine::Template> _leftRightConfirmButtonTemplate;
    engine::Ref<engine::Template> _gridTemplate;
    engine::Ref<engine::Template> _gridToggleTemplate;
    engine::Ref<engine::Template> _textInputTemplate;
    bool _pauseWhileOpen = true;
    bool _initialized = false;
    std::vector<Tab> _tabs;
};

}  // namespace vexa
