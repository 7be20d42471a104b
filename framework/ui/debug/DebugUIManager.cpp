#include "framework/ui/debug/DebugUIManager.h"

#include <algorithm>

#include "engine/content/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/ui/debug/Panel1.h"
#include "framework/ui/debug/Panel2.h"
#include "framework/ui/debug/Panel3.h"
#include "framework/ui/debug/Popup1.h"
#include "framework/ui/debug/Popup2.h"
#include "framework/ui/debug/Popup3.h"
#include "framework/ui/debug/Popup4.h"

namespace vexa {

template <class T>
engine::Template* DebugUIManager::MakeTemplate(engine::SceneObject& source) {
    engine::SceneObject* clone = engine::Instantiate(source, &transform());
    if (clone == nullptr) return nullptr;
    // Named after its class, so the screens can be told apart in the hierarchy.
    clone->SetName(engine::TypeRegistry::DisplayName(typeid(T)));
    clone->AddComponent<T>();
    clone->SetActive(false);
    auto& made = _templates.emplace_back(std::make_unique<engine::Template>());
    made->SetName(clone->name());
    made->SetRoot(clone);
    return made.get();
}

void DebugUIManager::Start() {
    _keys.clear();
    for (const auto& list : {popupKeys, panelKeys})
        for (engine::KeyCode key : list)
            if (std::find(_keys.begin(), _keys.end(), key) == _keys.end()) _keys.push_back(key);
    _manager = engine::Ref<UIManager>(GetComponent<UIManager>());
    UIManager* manager = _manager.Get();
    if (manager == nullptr) {
        engine::Log::Error("DebugUIManager needs a UIManager on its own object", this);
        return;
    }
    using PopupMaker = engine::Template* (DebugUIManager::*)(engine::SceneObject&);
    const PopupMaker popups[] = {&DebugUIManager::MakeTemplate<Popup1>, &DebugUIManager::MakeTemplate<Popup2>,
                                 &DebugUIManager::MakeTemplate<Popup3>, &DebugUIManager::MakeTemplate<Popup4>};
    const PopupMaker panels[] = {&DebugUIManager::MakeTemplate<Panel1>, &DebugUIManager::MakeTemplate<Panel2>,
                                 &DebugUIManager::MakeTemplate<Panel3>};
    if (engine::SceneObject* source = debugPopupTemplate.Get()) {
        for (std::size_t i = 0; i < std::min<std::size_t>(popupKeys.size(), 4); ++i)
            if (engine::Template* made = (this->*popups[i])(*source)) manager->DebugPushPopup(*made);
    }
    if (engine::SceneObject* source = debugPanelTemplate.Get()) {
        for (std::size_t i = 0; i < std::min<std::size_t>(panelKeys.size(), 3); ++i)
            if (engine::Template* made = (this->*panels[i])(*source)) manager->DebugPushPanel(*made);
    }
}

void DebugUIManager::Update() {
    if (_manager.Get() == nullptr || engine::Input::GetKey(engine::KeyCode::LeftShift)) return;
    for (std::size_t i = 0; i < _keys.size(); ++i) {
        if (!engine::Input::GetKeyDown(_keys[i])) continue;
        if (i < 4) {
            ShowPopup(i);
        } else if (i < 7) {
            ShowPanel(i - 4);
        }
    }
}

void DebugUIManager::ShowPopup(std::size_t index) {
    UIManager& manager = *_manager.Get();
    auto settings =
        std::make_shared<PopupSettings>(true, engine::Input::GetKey(kOnTopKey), engine::Input::GetKey(kPrependKey),
                                        engine::Input::GetKey(kCloseOthersKey), false);
    switch (index) {
        case 0:
            manager.ShowPopup<Popup1>(settings);
            break;
        case 1:
            manager.ShowPopup<Popup2>(settings);
            break;
        case 2:
            manager.ShowPopup<Popup3>(settings);
            break;
        default:
            manager.ShowPopup<Popup4>(settings);
            break;
    }
}

void DebugUIManager::ShowPanel(std::size_t index) {
    UIManager& manager = *_manager.Get();
    switch (index) {
        case 0:
            manager.ShowPanel<Panel1>(true, true, {}, false);
            break;
        case 1:
            manager.ShowPanel<Panel2>(true, true, {}, false);
            break;
        default:
            manager.ShowPanel<Panel3>(true, true, {}, false);
            break;
    }
}

void DebugUIManager::Reflect(engine::TypeBuilder<DebugUIManager>& t) {
    t.Field("debugPopupTemplate", &DebugUIManager::debugPopupTemplate)
        .Field("debugPanelTemplate", &DebugUIManager::debugPanelTemplate);
}

namespace {
const engine::TypeRegistrar<DebugUIManager> registrar("DebugUIManager");
}

}  // namespace vexa
