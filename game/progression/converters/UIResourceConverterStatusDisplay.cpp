/*
 * Keeps a status bubble over a converter, with one cell for each of its conversions. Init binds
 * the converter and rebuilds the cells, ToggleShow turns the content on and refreshes them, and
 * LateUpdate moves the bubble to the converter's place on screen while it is shown. A finished
 * conversion of the same converter also refreshes the cells.
 */
#include "game/progression/converters/UIResourceConverterStatusDisplay.h"

#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "framework/core/BaseCameraManager.h"
#include "game/core/config/SpriteRefs.h"
#include "game/core/services/The.h"
#include "game/progression/converters/ResourceConverter.h"
#include "game/progression/converters/UIResourceConverterStatusCell.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<UIResourceConverterStatusDisplay> registrar("UIResourceConverterStatusDisplay");
}

// Can be called again for another converter, as old cells are removed first. A null owner returns
// early and leaves the existing name, icon and cells in place.
void UIResourceConverterStatusDisplay::Init(ResourceConverter* owner) {
    _owner = owner;
    if (owner == nullptr) return;
    if (engine::Text* label = _nameLabel.Get()) label->SetText(owner->Name());
    if (engine::Image* icon = _icon.Get()) icon->SetSprite(SpriteRefs::Resolve(owner->Icon()));
    _cells.clear();
    if (engine::SceneObject* layout = _layout.Get()) {
        // Copied because destroying children may change the list being walked.
        const std::vector<engine::Transform*> old = layout->transform().children();
        for (engine::Transform* child : old)
            engine::Object::Destroy(&child->sceneObject());
        if (const engine::Template* cell = _cellTemplate.Get()) {
            for (const ConverterData::Conversion& conversion : owner->GetConversionDatas()) {
                engine::SceneObject* copy = engine::Instantiate(*cell, &layout->transform());
                auto* view = copy != nullptr ? copy->GetComponent<UIResourceConverterStatusCell>() : nullptr;
                if (view == nullptr) continue;
                // Cells are keyed by the conversion's result currency, the same key the cell
                // passes back to the owner in its queries.
                view->Init(owner, conversion.result.type);
                _cells.emplace_back(view);
            }
        }
    }
    _initialized = true;
}

// Refs whose cell has been destroyed are skipped, so the result can be shorter than _cells.
std::vector<UIResourceConverterStatusCell*> UIResourceConverterStatusDisplay::Cells() const {
    std::vector<UIResourceConverterStatusCell*> cells;
    for (const auto& ref : _cells)
        if (UIResourceConverterStatusCell* cell = ref.Get()) cells.push_back(cell);
    return cells;
}

void UIResourceConverterStatusDisplay::RefreshCells() {
    for (UIResourceConverterStatusCell* cell : Cells())
        cell->Refresh();
}

void UIResourceConverterStatusDisplay::ToggleShow(bool show) {
    if (engine::SceneObject* content = _content.Get()) content->SetActive(show);
    // Cells may be out of date after a hidden spell, so showing brings them up to the converter's
    // current state.
    if (show) RefreshCells();
}

bool UIResourceConverterStatusDisplay::IsShown() const {
    const engine::SceneObject* content = _content.Get();
    return content != nullptr && content->activeSelf();
}

void UIResourceConverterStatusDisplay::OnEnable() {
    // The event is shared by all converters, hence the comparison with the owner.
    _finished = ResourceConverter::ConversionFinished.Subscribe([this](ResourceConverter* converter, auto) {
        if (converter == _owner.Get()) RefreshCells();
    });
}

void UIResourceConverterStatusDisplay::OnDisable() {
    // The handler captures this, so the subscription ends here and OnEnable makes a new one.
    _finished.Reset();
}

// Runs each frame so the bubble follows the camera; a hidden one skips the work and catches up on
// the first frame after it is shown.
void UIResourceConverterStatusDisplay::LateUpdate() {
    const ResourceConverter* owner = _owner.Get();
    if (!_initialized || owner == nullptr || !IsShown()) return;
    if (BaseCameraManager* cameras = The::TryInternalCameraManager())
        transform().SetPosition(cameras->WorldPosToUIPos(owner->StatusUiPosition(), false));
}

void UIResourceConverterStatusDisplay::Reflect(engine::TypeBuilder<UIResourceConverterStatusDisplay>& t) {
    t.Field("_cellTemplate", &UIResourceConverterStatusDisplay::_cellTemplate)
        .Field("_layout", &UIResourceConverterStatusDisplay::_layout)
        .Field("_content", &UIResourceConverterStatusDisplay::_content)
        .Field("_nameLabel", &UIResourceConverterStatusDisplay::_nameLabel)
        .Field("_icon", &UIResourceConverterStatusDisplay::_icon);
}

}  // namespace vexa
