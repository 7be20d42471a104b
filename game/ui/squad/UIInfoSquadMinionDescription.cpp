/*
 * Shows one minion at a time by switching between preview objects held in a map by type. Display
 * remembers both the type and the preview it turned on: the preview to turn it off on the next
 * call, the type for the info button, which opens a pop-up about it.
 */
#include "game/ui/squad/UIInfoSquadMinionDescription.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/ui/UIManager.h"
#include "game/core/config/MinionInfo.h"
#include "game/core/services/The.h"
#include "game/ui/squad/UIMinionInfoPopup.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<UIInfoSquadMinionDescription> registrar("UIInfoSquadMinionDescription");
}

void UIInfoSquadMinionDescription::SetActive(bool active) {
    sceneObject().SetActive(active);
}

void UIInfoSquadMinionDescription::Display(AgentType type, const MinionInfo* minionInfo) {
    // Stored before the preview lookup can return early, so the info button follows the shown name
    // even for a type without a model.
    _currentMinionType = type;
    if (engine::Text* name = _vexaDescription.Get()) name->SetText(minionInfo != nullptr ? minionInfo->Name() : "");
    // The old preview is turned off and forgotten before the new one is looked up, so a missing
    // model leaves an empty view, not the previous minion.
    if (engine::SceneObject* shown = _currentMinionPreview.Get()) shown->SetActive(false);
    _currentMinionPreview.Reset();
    auto it = _minionPreview.find(type);
    engine::SceneObject* preview = it != _minionPreview.end() ? it->second.Get() : nullptr;
    // Covers both a type absent from the map and an entry whose object is gone. The error key
    // holds the type number, so each type is reported on its own.
    if (preview == nullptr) {
        // Content gap: the page still works, without a model for this one.
        engine::Log::ErrorOnce("UIInfoSquadMinionDescription.preview." + std::to_string(static_cast<int>(type)),
                               "The squad page has no preview for minion type " +
                                   std::to_string(static_cast<int>(type)) + "; add one to its preview map",
                               this);
        return;
    }
    preview->SetActive(true);
    _currentMinionPreview = preview;
}

void UIInfoSquadMinionDescription::ShowMinionInfo() {
    UIManager* ui = The::TryUIManager();
    if (ui == nullptr) return;
    if (auto* popup = ui->ShowPopup<UIMinionInfoPopup>()) popup->Init(_currentMinionType);
}

void UIInfoSquadMinionDescription::Reflect(engine::TypeBuilder<UIInfoSquadMinionDescription>& t) {
    t.Field("_vexaDescription", &UIInfoSquadMinionDescription::_vexaDescription)
        .Field("_minionPreview", &UIInfoSquadMinionDescription::_minionPreview)
        .Method("ShowMinionInfo", &UIInfoSquadMinionDescription::ShowMinionInfo);
}

}  // namespace vexa
