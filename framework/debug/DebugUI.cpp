#include "framework/debug/DebugUI.h"

#include <cmath>

#include "engine/content/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/debug/Debugger.h"
#include "framework/utils/NumberFormat.h"

namespace vexa {
namespace {

template <class T>
T* Part(engine::SceneObject& element, const char* name) {
    engine::Transform* child = element.transform().Find(name);
    return child != nullptr ? child->sceneObject().GetComponent<T>() : nullptr;
}

void SetLabel(engine::SceneObject& element, const char* name, const std::string& text) {
    if (auto* label = Part<engine::Text>(element, name)) label->SetText(text);
}

}  // namespace

engine::Toggle* DebugUI::CreateTab(const std::string& title) {
    if (_tabButtonTemplate.IsNull() || _tabPageTemplate.IsNull()) return nullptr;
    engine::SceneObject* button = engine::Instantiate(*_tabButtonTemplate, _tabButtonsParent.Get());
    engine::SceneObject* page = engine::Instantiate(*_tabPageTemplate, _tabPagesParent.Get());
    Tab tab{engine::Ref<engine::Toggle>(button->GetComponent<engine::Toggle>()),
            engine::Ref<engine::ScrollRect>(page->GetComponent<engine::ScrollRect>())};
    _tabs.push_back(tab);
    engine::Toggle* toggle = tab.toggle.Get();
    if (toggle == nullptr) return nullptr;
    toggle->SetGroup(_tabGroup.Get());
    if (auto* label = button->GetComponentInChildren<engine::Text>(true)) label->SetText(title);
    toggle->onValueChanged.Add(toggle, [this, tab](bool on) {
        if (on) OnTabClicked(tab);
    });
    return toggle;
}

void DebugUI::OnTabClicked(const Tab& tab) {
    for (const Tab& t : _tabs)
        if (engine::ScrollRect* page = t.scrollRect.Get()) page->sceneObject().SetActive(false);
    if (engine::ScrollRect* page = tab.scrollRect.Get()) page->sceneObject().SetActive(true);
}

void DebugUI::Init() {
    if (_initialized) return;
    _initialized = true;
    if (!_tabs.empty())
        if (engine::Toggle* first = _tabs.front().toggle.Get()) first->SetIsOn(true);
}

void DebugUI::Open() {
    if (auto* debugger = sceneObject().GetComponentInParent<Debugger>()) debugger->OpenUI();
}

engine::SceneObject* DebugUI::CreateElement(const engine::Ref<engine::Template>& original) {
    if (_tabs.empty() || original.IsNull()) return nullptr;
    engine::ScrollRect* page = _tabs.back().scrollRect.Get();
    engine::Transform* content = page != nullptr ? page->content() : nullptr;
    return engine::Instantiate(*original, content);
}

engine::SceneObject* DebugUI::CreateToggle(const std::string& text, bool isOn, std::function<void(bool)> onChanged) {
    engine::SceneObject* element = CreateElement(_toggleTemplate);
    if (element == nullptr) return nullptr;
    if (auto* toggle = element->GetComponent<engine::Toggle>()) {
        toggle->SetIsOnWithoutNotify(isOn);
        toggle->onValueChanged.Add(toggle, [onChanged = std::move(onChanged)](bool on) {
            if (onChanged) onChanged(on);
        });
    }
    if (auto* label = Part<engine::Text>(*element, "Label")) {
        label->SetText(text);
        label->SetColor(engine::Color::White());
    }
    return element;
}

engine::SceneObject* DebugUI::CreateSlider(const std::string& text, float startValue, float min, float max,
                                           std::function<void(float)> onChanged) {
    engine::SceneObject* element = CreateElement(_sliderTemplate);
    if (element == nullptr) return nullptr;
    SetLabel(*element, "Label", text);
    SetLabel(*element, "Value", NumberFormat::Custom(startValue, "0.00"));
    if (auto* slider = element->GetComponent<engine::Slider>()) {
        slider->SetMinValue(min);
        slider->SetMaxValue(max);
        slider->SetValueWithoutNotify(startValue);
        engine::Ref<engine::SceneObject> self(element);
        slider->onValueChanged.Add(slider, [self, onChanged = std::move(onChanged)](float v) {
            if (engine::SceneObject* e = self.Get()) SetLabel(*e, "Value", NumberFormat::Custom(v, "0.00"));
            if (onChanged) onChanged(v);
        });
    }
    return element;
}

engine::SceneObject* DebugUI::CreateSlider(const std::string& text, int startValue, int min, int max,
                                           std::function<void(int)> onChanged) {
    engine::SceneObject* element = CreateSlider(text, static_cast<float>(startValue), static_cast<float>(min),
                                                static_cast<float>(max), [onChanged = std::move(onChanged)](float v) {
                                                    if (onChanged) onChanged(static_cast<int>(std::nearbyint(v)));
                                                });
    if (element != nullptr)
        if (auto* slider = element->GetComponent<engine::Slider>()) slider->SetWholeNumbers(true);
    return element;
}

engine::SceneObject* DebugUI::CreateButton(const std::string& text, const engine::Color& colour,
                                           std::function<void()> onClick, bool) {
    engine::SceneObject* element = CreateElement(_buttonTemplate);
    if (element == nullptr) return nullptr;
    SetLabel(*element, "Label", text);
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
    if (_pauseWhileOpen) engine::Time::SetTimeScale(0.0f);
}

void DebugUI::OnDisable() {
    if (_pauseWhileOpen) engine::Time::SetTimeScale(1.0f);
}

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
        .Field("_pauseWhileOpen", &DebugUI::_pauseWhileOpen);
}

namespace {
const engine::TypeRegistrar<DebugUI> registrar("DebugUI");
}

}  // namespace vexa
