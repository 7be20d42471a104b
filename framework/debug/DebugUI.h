// The developer menu: tabs of toggles, sliders and buttons made from templates, found by child names ("Label",
// "Value", "Background"). Opened only through the debugger; pauses the game while open.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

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
    engine::SceneObject* CreateSlider(const std::string& text, float startValue, float min, float max,
                                      std::function<void(float)> onChanged);
    // A whole-number slider: the value handed on is rounded half to even.
    engine::SceneObject* CreateSlider(const std::string& text, int startValue, int min, int max,
                                      std::function<void(int)> onChanged);
    engine::SceneObject* CreateButton(const std::string& text, const engine::Color& colour,
                                      std::function<void()> onClick, bool ignoreGroup = false);
    void ToggleFpsDisplay(bool value);

    const std::vector<Tab>& tabs() const { return _tabs; }

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::TypeBuilder<DebugUI>& t);

private:
    // The template under the last tab's content area; null without a tab or a template.
    engine::SceneObject* CreateElement(const engine::Ref<engine::Template>& original);
    engine::Ref<engine::Transform> _tabButtonsParent;
    engine::Ref<engine::Transform> _tabPagesParent;
    engine::Ref<engine::ToggleGroup> _tabGroup;
    engine::Ref<engine::SceneObject> _fpsObject;
    engine::Ref<engine::Template> _tabButtonTemplate;
    engine::Ref<engine::Template> _tabPageTemplate;
    engine::Ref<engine::Template> _toggleTemplate;
    engine::Ref<engine::Template> _sliderTemplate;
    engine::Ref<engine::Template> _buttonTemplate;
    bool _pauseWhileOpen = true;
    bool _initialized = false;
    std::vector<Tab> _tabs;
};

}  // namespace vexa
