// An off-screen pointer to a converter whose results wait and where nothing runs, hidden during hunts and while the
// remote switch is off.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/progression/converters/ResourceConverter.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class ConverterPointer : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    static void Reflect(engine::TypeBuilder<ConverterPointer>& t);

private:
    void Recheck();

    engine::Ref<ResourceConverter> _resourceConverter;
    engine::Ref<engine::SceneObject> _converterPointer;
    ResourceConverter::State _state = ResourceConverter::State::Unset;
    engine::Subscription _stateChanged;
    engine::Subscription _huntEntered;
    engine::Subscription _huntExited;
};

}  // namespace vexa
