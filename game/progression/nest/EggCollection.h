// `EggCollection`: the egg models near the nest, showing as many as the player holds of the red-egg currency.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/types/CurrencyType.h"

namespace engine {
class SceneObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace vexa {

class EggCollection : public engine::Component {
public:
    // Shows egg i exactly when i is below the red eggs held.
    void Refresh();
    int EggsCollected() const { return _eggsCollected; }

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::TypeBuilder<EggCollection>& t);

private:
    void OnCurrencyModified(CurrencyType type, int delta);

    std::vector<engine::Ref<engine::SceneObject>> _eggs;
    int _eggsCollected = 0;
};

}  // namespace vexa
