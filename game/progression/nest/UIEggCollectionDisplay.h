// `UIEggCollectionDisplay`: the world-space panel over the egg collection, scaled in and out with the interface's
// popover sounds.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Canvas;
class SceneObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace vexa {

class EggCollection;

class UIEggCollectionDisplay : public engine::Component {
public:
    // The canvas draws in front of `worldCamera`; the panel starts hidden.
    void Init(engine::Camera* worldCamera);
    void Show();
    void Hide();
    bool IsShown() const { return _shown; }

    static void Reflect(engine::TypeBuilder<UIEggCollectionDisplay>& t);

private:
    void Sound(bool show) const;

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::SceneObject> _display;
    engine::Ref<EggCollection> _eggCollection;
    bool _shown = false;
};

}  // namespace vexa
