/*
 * Fills one skin entry from its data and turns its state into a tint and a set of objects switched
 * on or off. Init stores the data and the chooser and then hands over to Refresh, which is also
 * the way to change the state later. A click decides nothing here: the item passes itself to the
 * chooser, which reads the state stored by the last Refresh.
 */
#include "game/ui/skins/UIChooseSkinItem.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/ui/skins/UIChooseSkinPanel.h"

namespace vexa {

namespace {

const engine::TypeRegistrar<UIChooseSkinItem> registrar("UIChooseSkinItem");

void Show(const engine::Ref<engine::SceneObject>& part, bool shown) {
    if (engine::SceneObject* object = part.Get()) object->SetActive(shown);
}

}  // namespace

void UIChooseSkinItem::Init(UIChooseSkinPanel* panel, const SkinData& data, SkinState state) {
    _data = data;
    _panel = engine::Ref<UIChooseSkinPanel>(panel);
    _iconSprite = data.SkinIcon();
    if (engine::Text* name = _skinName.Get()) name->SetText(data.SkinName());
    // The state is applied before the object is activated, so the entry does not appear with the
    // template's looks first.
    Refresh(state);
    sceneObject().SetActive(true);
}

void UIChooseSkinItem::Refresh(SkinState state) {
    _state = state;
    const bool locked = state == SkinState::Locked;
    if (engine::Image* image = _skinImage.Get()) image->SetColor(locked ? _lockColor : engine::Color{1, 1, 1, 1});
    Show(_lockObject, locked);
    Show(_selectedBgObject, state == SkinState::Selected);
    Show(_buttonLockedState, locked);
    // The active button follows "not locked", so a selected item has both the active and the
    // selected objects on, while an unlocked one has the active object alone.
    Show(_buttonActiveState, !locked);
    Show(_buttonSelectedState, state == SkinState::Selected);
}

void UIChooseSkinItem::OnClick() {
    if (UIChooseSkinPanel* panel = _panel.Get()) panel->OnItemClicked(*this);
}

std::string UIChooseSkinItem::name() const {
    const engine::Text* name = _skinName.Get();
    return name != nullptr ? name->text() : std::string();
}

engine::Color UIChooseSkinItem::imageColor() const {
    const engine::Image* image = _skinImage.Get();
    return image != nullptr ? image->color() : engine::Color{1, 1, 1, 1};
}

void UIChooseSkinItem::Reflect(engine::TypeBuilder<UIChooseSkinItem>& t) {
    t.Field("_skinImage", &UIChooseSkinItem::_skinImage)
        .Field("_lockColor", &UIChooseSkinItem::_lockColor)
        .Field("_lockObject", &UIChooseSkinItem::_lockObject)
        .Field("_selectedBgObject", &UIChooseSkinItem::_selectedBgObject)
        .Field("_skinName", &UIChooseSkinItem::_skinName)
        .Field("_buttonLockedState", &UIChooseSkinItem::_buttonLockedState)
        .Field("_buttonActiveState", &UIChooseSkinItem::_buttonActiveState)
        .Field("_buttonSelectedState", &UIChooseSkinItem::_buttonSelectedState)
        .Method("OnClick", &UIChooseSkinItem::OnClick);
}

}  // namespace vexa
