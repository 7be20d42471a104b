// The converter's panel, floating over the converter while the player stands at it: its name and one row per
// conversion, each to start and claim it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace engine {
class Template;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace vexa {

class ResourceConverter;

class UIResourceConverter : public engine::Component {
public:
    // Names the panel after the converter and makes its rows anew, locked conversions included, in data order.
    void Init(ResourceConverter* owner);
    void ToggleShow(bool value);
    bool IsShown() const;
    ResourceConverter* Owner() const { return _owner.Get(); }

    void LateUpdate() override;
    static void Reflect(engine::TypeBuilder<UIResourceConverter>& t);

private:
    engine::Ref<engine::Template> _converterFieldTemplate;
    engine::Ref<engine::SceneObject> _converterFieldLayout;
    engine::Ref<engine::SceneObject> _content;
    engine::Ref<engine::Text> _nameLabel;

    engine::Ref<ResourceConverter> _owner;
    bool _initialized = false;
};

}  // namespace vexa
