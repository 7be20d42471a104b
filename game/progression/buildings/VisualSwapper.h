// Shows the model of a level: the children of its holder are the level models in child order; additive shows every
// model up to the index.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/InterfaceReference.h"
#include "game/progression/buildings/IVisualIndexProvider.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class VisualSwapper : public engine::Component {
public:
    // Collects the models, shows the provider's index and follows its changes.
    void Init();
    // The index is clamped into the models: below 0 shows the first, past the end the last.
    void SetVisual(int index);
    engine::Transform* GetVisualsHolder() const { return _visualsHolder.Get(); }
    // The first active model, or null.
    engine::SceneObject* GetActiveVisual() const;

    void OnDestroy() override;
    static void Reflect(engine::TypeBuilder<VisualSwapper>& t);

private:
    void Detach();

    engine::Ref<engine::Transform> _visualsHolder;
    engine::InterfaceReference<IVisualIndexProvider> _visualIndexProvider;
    bool _additive = false;
    std::vector<engine::Ref<engine::SceneObject>> _visuals;
    // The provider whose event SetVisual is on, to leave it while it lives.
    engine::Ref<IVisualIndexProvider> _followed;
};

}  // namespace vexa
