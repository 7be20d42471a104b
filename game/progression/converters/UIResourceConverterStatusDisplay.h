// `UIResourceConverterStatusDisplay`: the bubble over a converter while the player is away and something runs or
// waits: its name and icon and a cell per conversion.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class Template;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace vexa {

class ResourceConverter;
class UIResourceConverterStatusCell;

class UIResourceConverterStatusDisplay : public engine::Component {
public:
    // Names the bubble after the converter and makes its cells anew, locked conversions included, in data order.
    void Init(ResourceConverter* owner);
    void ToggleShow(bool show);
    bool IsShown() const;
    void RefreshCells();
    std::vector<UIResourceConverterStatusCell*> Cells() const;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    static void Reflect(engine::TypeBuilder<UIResourceConverterStatusDisplay>& t);

private:
    engine::Ref<engine::Template> _cellTemplate;
    engine::Ref<engine::SceneObject> _layout;
    engine::Ref<engine::SceneObject> _content;
    engine::Ref<engine::Text> _nameLabel;
    engine::Ref<engine::Image> _icon;
    std::vector<engine::Ref<UIResourceConverterStatusCell>> _cells;

    engine::Ref<ResourceConverter> _owner;
    bool _initialized = false;
    engine::Subscription _finished;
};

}  // namespace vexa
