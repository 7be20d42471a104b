/*
 * Shows or hides a scene object by three facts: the converter's last announced state, a remote
 * switch and whether a hunt runs. The subscriptions made in OnEnable and dropped in OnDisable all
 * lead to Recheck, which decides afresh from the three together.
 */
#include "game/progression/converters/ConverterPointer.h"

#include "engine/reflect/Reflect.h"
#include "game/core/level/HuntState.h"
#include "game/core/remote/Remote.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<ConverterPointer> registrar("ConverterPointer");
}

void ConverterPointer::OnEnable() {
    if (ResourceConverter* converter = _resourceConverter.Get()) {
        _stateChanged = converter->ConversionStateChanged.Subscribe([this](ResourceConverter::State state) {
            // Stored first, since the hunt events carry no converter state and Recheck reads this
            // copy.
            _state = state;
            Recheck();
        });
    }
    _huntEntered = HuntState::HuntEntered.Subscribe([this] { Recheck(); });
    _huntExited = HuntState::HuntExited.Subscribe([this] { Recheck(); });
}

// The handlers capture this, so they must not stay subscribed once the component is disabled.
void ConverterPointer::OnDisable() {
    _stateChanged.Reset();
    _huntEntered.Reset();
    _huntExited.Reset();
}

void ConverterPointer::Recheck() {
    engine::SceneObject* pointer = _converterPointer.Get();
    if (pointer == nullptr) return;
    pointer->SetActive(_state == ResourceConverter::State::Complete && Remote::ShowConverterBubblePointers() &&
                       !HuntState::huntActive);
}

void ConverterPointer::Reflect(engine::TypeBuilder<ConverterPointer>& t) {
    t.Field("_resourceConverter", &ConverterPointer::_resourceConverter)
        .Field("_converterPointer", &ConverterPointer::_converterPointer);
}

}  // namespace vexa
