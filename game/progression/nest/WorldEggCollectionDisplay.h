// `WorldEggCollectionDisplay`: the trigger zone by the egg collection that shows its panel while the player stands in
// it. It joins the level's main camera when it starts, or when the base scene hands one over.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Collider;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace vexa {

class EggCollection;
class UIEggCollectionDisplay;

class WorldEggCollectionDisplay : public engine::Component {
public:
    // The player walked in.
    engine::Event<> Entered;

    void Init(engine::Camera* worldCamera);
    // For authored events: shows or hides the panel.
    void ToggleUI(bool on);

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Reflect(engine::TypeBuilder<WorldEggCollectionDisplay>& t);

private:
    engine::Ref<UIEggCollectionDisplay> _collectionUI;
    engine::Ref<EggCollection> _eggCollection;
    bool _initialised = false;
};

}  // namespace vexa
