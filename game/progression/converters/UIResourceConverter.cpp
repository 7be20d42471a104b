#include "game/progression/converters/UIResourceConverter.h"

#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "framework/core/BaseCameraManager.h"
#include "game/core/services/The.h"
#include "game/progression/converters/ResourceConverter.h"
#include "game/progression/converters/UIResourceConverterField.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<UIResourceConverter> registrar("UIResourceConverter");
}

void UIResourceConverter::Init(ResourceConverter* owner) {
    _owner = owner;
    _initialized = true;
    if (engine::Text* label = _nameLabel.Get()) label->SetText(owner != nullptr ? owner->Name() : "");
    engine::SceneObject* layout = _converterFieldLayout.Get();
    const engine::Template* row = _converterFieldTemplate.Get();
    if (layout == nullptr || owner == nullptr) return;
    const std::vector<engine::Transform*> rows = layout->transform().children();
    for (engine::Transform* child : rows)
        engine::Object::Destroy(&child->sceneObject());
    if (row == nullptr) return;
    for (const ConverterData::Conversion& conversion : owner->GetConversionDatas()) {
        engine::SceneObject* copy = engine::Instantiate(*row, &layout->transform());
        if (auto* field = copy != nullptr ? copy->GetComponent<UIResourceConverterField>() : nullptr)
            field->Init(owner, conversion.result.type);
    }
}

void UIResourceConverter::ToggleShow(bool value) {
    if (engine::SceneObject* content = _content.Get()) content->SetActive(value);
}

bool UIResourceConverter::IsShown() const {
    const engine::SceneObject* content = _content.Get();
    return content != nullptr && content->activeSelf();
}

void UIResourceConverter::LateUpdate() {
    const ResourceConverter* owner = _owner.Get();
    if (!_initialized || owner == nullptr || !IsShown()) return;
    if (BaseCameraManager* cameras = The::TryInternalCameraManager())
        transform().SetPosition(cameras->WorldPosToUIPos(owner->UiPosition(), false));
}

void UIResourceConverter::Reflect(engine::TypeBuilder<UIResourceConverter>& t) {
    t.Field("_converterFieldTemplate", &UIResourceConverter::_converterFieldTemplate)
        .Field("_converterFieldLayout", &UIResourceConverter::_converterFieldLayout)
        .Field("_content", &UIResourceConverter::_content)
        .Field("_nameLabel", &UIResourceConverter::_nameLabel);
}

}  // namespace vexa
